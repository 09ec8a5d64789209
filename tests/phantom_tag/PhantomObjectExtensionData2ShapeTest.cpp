// The class's shape is part of its contract: each object alone owns its
// flag cell, so nothing may copy, move or assign one, and a class without
// virtual operations keeps its layout to that single pointer.
#include <oxel/PhantomTagExtensionData.h>

#include <oxel_api/ExtensionDataContent.h>

#include <type_traits>
#include <utility>

namespace {

using Oxel::PhantomTagExtensionData::PhantomObjectExtensionData2;

static_assert(!std::is_copy_constructible_v<PhantomObjectExtensionData2>);
static_assert(!std::is_move_constructible_v<PhantomObjectExtensionData2>);
static_assert(!std::is_copy_assignable_v<PhantomObjectExtensionData2>);
static_assert(!std::is_move_assignable_v<PhantomObjectExtensionData2>);
static_assert(!std::has_virtual_destructor_v<PhantomObjectExtensionData2>);
static_assert(!std::is_polymorphic_v<PhantomObjectExtensionData2>);
static_assert(sizeof(PhantomObjectExtensionData2) == sizeof(bool*));

static_assert(std::is_constructible_v<PhantomObjectExtensionData2, bool>);
static_assert(std::is_constructible_v<PhantomObjectExtensionData2, const Oxel::ExtensionDataContent&>);
static_assert(!std::is_default_constructible_v<PhantomObjectExtensionData2>);

static_assert(std::is_same_v<decltype(std::declval<PhantomObjectExtensionData2&>().AsExtensionDataContent()),
                             Oxel::ExtensionDataContent>);
static_assert(std::is_same_v<decltype(std::declval<const PhantomObjectExtensionData2&>().IsPhantom()), bool>);

}  // namespace
