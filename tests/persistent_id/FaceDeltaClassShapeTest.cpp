// The class's shape is part of the exported interface: the host's modules
// link against exactly these members, so a copy, a move, a virtual or a
// const writer sneaking in would change what they import.
#include <oxel/PersistentIdExtensionData.h>

#include <oxel_api/EditableDataIdToPersistentIdMap.h>
#include <oxel_api/ExtensionDataContent.h>

#include <type_traits>
#include <utility>

namespace {

using FaceDelta = Oxel::PersistentIdExtensionData::FaceDeltaDataIdToPersistentIdMapExtensionData;

static_assert(!std::is_copy_constructible_v<FaceDelta>);
static_assert(!std::is_move_constructible_v<FaceDelta>);
static_assert(!std::is_copy_assignable_v<FaceDelta>);
static_assert(!std::is_move_assignable_v<FaceDelta>);
static_assert(!std::has_virtual_destructor_v<FaceDelta>);
static_assert(!std::is_polymorphic_v<FaceDelta>);
static_assert(!std::is_default_constructible_v<FaceDelta>);

// Both constructors are explicit: a map or a record never turns into an
// extension-data object behind the caller's back.
static_assert(std::is_constructible_v<FaceDelta, const Oxel::EditableDataIdToPersistentIdMap&>);
static_assert(std::is_constructible_v<FaceDelta, const Oxel::ExtensionDataContent&>);
static_assert(!std::is_convertible_v<const Oxel::EditableDataIdToPersistentIdMap&, FaceDelta>);
static_assert(!std::is_convertible_v<const Oxel::ExtensionDataContent&, FaceDelta>);

static_assert(std::is_same_v<decltype(std::declval<const FaceDelta&>().FaceDataIdToPersistentIdMap()),
                             const Oxel::EditableDataIdToPersistentIdMap&>);
static_assert(
    std::is_same_v<decltype(std::declval<FaceDelta&>().AsExtensionDataContent()), Oxel::ExtensionDataContent>);

template <class T, class = void>
struct WritesThroughConst : std::false_type {};
template <class T>
struct WritesThroughConst<T, std::void_t<decltype(std::declval<const T&>().AsExtensionDataContent())>>
    : std::true_type {};

// The writer is a non-const member; its exported symbol says so.
static_assert(!WritesThroughConst<FaceDelta>::value);

}  // namespace
