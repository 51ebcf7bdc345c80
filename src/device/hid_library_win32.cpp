/*
 * Binds hid.dll's functions once into a HidLibrary that every caller shares by reference. When
 * hid.dll is not found in the system folder, the returned struct keeps every pointer null, so
 * Complete() is false and callers find no device.
 */
#include "device/hid_library_win32.h"

#include "model/system_library_win32.h"

const HidLibrary& Hid() {
    // A function-local static is initialised once, even when threads race on the first call, so
    // the lookup runs once per process.
    static const HidLibrary library = [] {
        HidLibrary l;
        const HMODULE module = LoadSystemLibrary(L"hid.dll");
        if (!module) {
            OutputDebugStringW(L"hid.dll: not in the system folder\n");
            return l;
        }
        l.getHidGuid = SystemFunction<HidLibrary::GetHidGuidFn>(module, "HidD_GetHidGuid");
        l.getAttributes = SystemFunction<HidLibrary::GetAttributesFn>(module, "HidD_GetAttributes");
        l.getPreparsedData = SystemFunction<HidLibrary::GetPreparsedDataFn>(module, "HidD_GetPreparsedData");
        l.freePreparsedData = SystemFunction<HidLibrary::FreePreparsedDataFn>(module, "HidD_FreePreparsedData");
        l.getCaps = SystemFunction<HidLibrary::GetCapsFn>(module, "HidP_GetCaps");
        l.setFeature = SystemFunction<HidLibrary::FeatureFn>(module, "HidD_SetFeature");
        l.getFeature = SystemFunction<HidLibrary::FeatureFn>(module, "HidD_GetFeature");
        l.setNumInputBuffers = SystemFunction<HidLibrary::SetNumInputBuffersFn>(module, "HidD_SetNumInputBuffers");
        if (!l.Complete()) OutputDebugStringW(L"hid.dll: a function is missing\n");
        return l;
    }();
    return library;
}
