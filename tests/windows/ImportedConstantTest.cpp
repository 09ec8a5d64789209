// The exported constant as a program sees it through the import library:
// the DLL's own object, read in place, built before the program's code runs.
#ifndef NOMINMAX
#define NOMINMAX
#endif
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <oxel/ProcessorExtensionDataTypeIds.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using Oxel::ProcessorExtensionDataTypeIds::kExtensionData_EnableZentDeepCopy;

constexpr const char* kEnableZentDeepCopy = "1B6368C8-95C0-488F-B2B9-F43D1AB212C2";
constexpr const char* kDllName = "oxel_processor_extension_data.dll";
// The name under which the DLL exports the constant (GCC's mangling).
constexpr const char* kExportName = "_ZN4Oxel29ProcessorExtensionDataTypeIds33kExtensionData_EnableZentDeepCopyE";

// Read during this program's own static initialisation, which Windows runs
// only after every DLL the program imports has finished its own.
const std::string g_textAtProgramStart = kExtensionData_EnableZentDeepCopy.Value();

const void* ExportedAddress() {
    const HMODULE dll = GetModuleHandleA(kDllName);
    if (dll == nullptr) return nullptr;
    return reinterpret_cast<const void*>(GetProcAddress(dll, kExportName));
}

TEST(ImportedConstant, IsTheObjectTheDllExports) {
    const void* exported = ExportedAddress();
    ASSERT_NE(exported, nullptr) << kDllName << " is not loaded or does not export " << kExportName;

    EXPECT_EQ(static_cast<const void*>(&kExtensionData_EnableZentDeepCopy), exported);
    EXPECT_STREQ(static_cast<const Oxel::UTF8String*>(exported)->Value(), kEnableZentDeepCopy);
}

TEST(ImportedConstant, ReadsOneObjectAtOneAddress) {
    const Oxel::UTF8String& first = kExtensionData_EnableZentDeepCopy;
    const char* firstText = first.Value();
    const Oxel::UTF8String& second = kExtensionData_EnableZentDeepCopy;

    EXPECT_EQ(&first, &second);
    EXPECT_EQ(firstText, second.Value());
    EXPECT_STREQ(second.Value(), kEnableZentDeepCopy);
    EXPECT_EQ(second.Length(), 36u);
}

TEST(ImportedConstant, IsBuiltBeforeTheProgramStarts) { EXPECT_EQ(g_textAtProgramStart, kEnableZentDeepCopy); }

}  // namespace
