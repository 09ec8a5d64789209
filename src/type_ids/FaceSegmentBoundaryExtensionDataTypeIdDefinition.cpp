#include <oxel/FaceSegmentBoundaryExtensionDataTypeIdDefinition.h>

// Defined here rather than in the header so that both assignments are
// exported functions of the library, as its interface promises.
FaceSegmentBoundaryExtensionDataTypeIdDefinition& FaceSegmentBoundaryExtensionDataTypeIdDefinition::operator=(
    const FaceSegmentBoundaryExtensionDataTypeIdDefinition& /*other*/) = default;

FaceSegmentBoundaryExtensionDataTypeIdDefinition& FaceSegmentBoundaryExtensionDataTypeIdDefinition::operator=(
    FaceSegmentBoundaryExtensionDataTypeIdDefinition&& /*other*/) noexcept = default;

Oxel::UTF8String FaceSegmentBoundaryExtensionDataTypeIdDefinition::PlaneFaceSegmentBoundaryTypeId() {
    return Oxel::UTF8String("C5CF904D-D9EE-4B17-9FFD-189E196C0945");
}
