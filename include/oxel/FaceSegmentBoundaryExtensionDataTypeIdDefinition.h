// The type identifier of plane face segment boundary extension data, whose
// contents the modules that use it define. The class only groups the
// identifier under its name: instances carry nothing, and every member may
// run on any thread at any time.
#pragma once

#include <oxel/ProcessorExtensionDataExport.h>

#include <oxel_api/UTF8String.h>

// The export macro sits on the three members rather than on the class, so
// that the trivial constructors and destructor stay out of the export table
// on every platform.
class FaceSegmentBoundaryExtensionDataTypeIdDefinition {
public:
    FaceSegmentBoundaryExtensionDataTypeIdDefinition() = default;
    FaceSegmentBoundaryExtensionDataTypeIdDefinition(const FaceSegmentBoundaryExtensionDataTypeIdDefinition&) = default;
    FaceSegmentBoundaryExtensionDataTypeIdDefinition(FaceSegmentBoundaryExtensionDataTypeIdDefinition&&) = default;
    ~FaceSegmentBoundaryExtensionDataTypeIdDefinition() = default;

    // Return the left-hand object; there is nothing to copy.
    OXEL_PROCESSOR_EXTENSION_DATA_EXPORT FaceSegmentBoundaryExtensionDataTypeIdDefinition& operator=(
        const FaceSegmentBoundaryExtensionDataTypeIdDefinition& other);
    OXEL_PROCESSOR_EXTENSION_DATA_EXPORT FaceSegmentBoundaryExtensionDataTypeIdDefinition& operator=(
        FaceSegmentBoundaryExtensionDataTypeIdDefinition&& other) noexcept;

    // A new string holding "C5CF904D-D9EE-4B17-9FFD-189E196C0945" on every
    // call; the caller owns it. Throws what the host's string constructor
    // throws (std::bad_alloc).
    OXEL_PROCESSOR_EXTENSION_DATA_EXPORT static Oxel::UTF8String PlaneFaceSegmentBoundaryTypeId();
};
