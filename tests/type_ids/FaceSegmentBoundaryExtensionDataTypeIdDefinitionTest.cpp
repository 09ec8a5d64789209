// The plane face segment boundary identifier is built anew for every
// caller, and the class carries nothing, so its assignments only hand back
// the left-hand object.
#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>

#include <oxel_test/HostTextBytes.h>

#include <oxel_api/UTF8String.h>

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace {

using Definition = FaceSegmentBoundaryExtensionDataTypeIdDefinition;

// Written out here and not taken from the library, so a changed identifier there fails the tests.
constexpr const char* kPlaneFaceSegmentBoundaryTypeId = "C5CF904D-D9EE-4B17-9FFD-189E196C0945";

// These checks run at compile time, so a broken one stops the build. An empty, trivially copied
// class has no state in which an identifier could be kept.
static_assert(std::is_empty_v<Definition>);
static_assert(!std::is_polymorphic_v<Definition>);
static_assert(std::is_trivially_copy_constructible_v<Definition>);
static_assert(std::is_trivially_move_constructible_v<Definition>);
static_assert(std::is_trivially_destructible_v<Definition>);
// Nothing is evaluated here: declval only supplies operands of the right kind, a const object for
// the copy and an rvalue for the move.
static_assert(std::is_same_v<decltype(std::declval<Definition&>() = std::declval<const Definition&>()), Definition&>);
static_assert(std::is_same_v<decltype(std::declval<Definition&>() = std::declval<Definition&&>()), Definition&>);
static_assert(std::is_nothrow_move_assignable_v<Definition>);
// The result is a value and not a reference, so each caller owns its string.
static_assert(std::is_same_v<decltype(Definition::PlaneFaceSegmentBoundaryTypeId()), Oxel::UTF8String>);

using oxel_test::Bytes;

TEST(FaceSegmentBoundaryExtensionDataTypeIdDefinition, ReturnsPlaneFaceSegmentBoundaryTypeId) {
    EXPECT_EQ(Bytes(Definition::PlaneFaceSegmentBoundaryTypeId()), kPlaneFaceSegmentBoundaryTypeId);
}

TEST(FaceSegmentBoundaryExtensionDataTypeIdDefinition, ReturnsNewStringOnEveryCall) {
    Oxel::UTF8String first = Definition::PlaneFaceSegmentBoundaryTypeId();
    const Oxel::UTF8String second = Definition::PlaneFaceSegmentBoundaryTypeId();
    // Compares the addresses of the characters, not the texts. Both strings are alive, so the
    // second cannot merely have reused memory freed by the first.
    EXPECT_NE(first.Value(), second.Value());

    // Changing one result must reach neither the string already handed out nor one requested
    // afterwards.
    first = "changed";
    EXPECT_EQ(Bytes(second), kPlaneFaceSegmentBoundaryTypeId);
    EXPECT_EQ(Bytes(Definition::PlaneFaceSegmentBoundaryTypeId()), kPlaneFaceSegmentBoundaryTypeId);
}

TEST(FaceSegmentBoundaryExtensionDataTypeIdDefinition, DestroyingOneResultLeavesOthersIntact) {
    std::optional<Oxel::UTF8String> first(Definition::PlaneFaceSegmentBoundaryTypeId());
    const Oxel::UTF8String second = Definition::PlaneFaceSegmentBoundaryTypeId();
    // Ends the first string's life while the second is still in use; with shared characters the
    // second would be left dangling.
    first.reset();
    EXPECT_EQ(Bytes(second), kPlaneFaceSegmentBoundaryTypeId);
    EXPECT_EQ(Bytes(Definition::PlaneFaceSegmentBoundaryTypeId()), kPlaneFaceSegmentBoundaryTypeId);
}

TEST(FaceSegmentBoundaryExtensionDataTypeIdDefinition, AssignmentsReturnLeftHandObject) {
    Definition left;
    Definition right;
    // A second name for the same object, which makes the last two assignments below
    // self-assignments, one by copy and one by move.
    Definition& leftAlias = left;
    EXPECT_EQ(&(left = right), &left);
    EXPECT_EQ(&(left = std::move(right)), &left);
    EXPECT_EQ(&(left = leftAlias), &left);
    EXPECT_EQ(&(left = std::move(leftAlias)), &left);
    // Nothing travels with an assignment: the identifier is unchanged.
    EXPECT_EQ(Bytes(Definition::PlaneFaceSegmentBoundaryTypeId()), kPlaneFaceSegmentBoundaryTypeId);
}

}  // namespace
