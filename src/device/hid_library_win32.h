#pragma once
// The HID class driver's user-mode library (hid.dll), bound at run time from the system folder:
// it is not one of the system's known libraries, so the program never imports it (an hid.dll
// beside the elevated program would otherwise be loaded). The structures come from the SDK
// headers; the functions are declared here, as the library exports them (__stdcall).
#include <windows.h>
extern "C" {
#include <hidsdi.h>
#include <hidpi.h>
}

struct HidLibrary {
    using GetHidGuidFn = void(__stdcall*)(GUID* guid);
    using GetAttributesFn = BOOLEAN(__stdcall*)(HANDLE device, HIDD_ATTRIBUTES* attributes);
    using GetPreparsedDataFn = BOOLEAN(__stdcall*)(HANDLE device, PHIDP_PREPARSED_DATA* data);
    using FreePreparsedDataFn = BOOLEAN(__stdcall*)(PHIDP_PREPARSED_DATA data);
    using GetCapsFn = NTSTATUS(__stdcall*)(PHIDP_PREPARSED_DATA data, HIDP_CAPS* caps);
    using FeatureFn = BOOLEAN(__stdcall*)(HANDLE device, void* report, ULONG length);
    using SetNumInputBuffersFn = BOOLEAN(__stdcall*)(HANDLE device, ULONG count);

    GetHidGuidFn getHidGuid = nullptr;
    GetAttributesFn getAttributes = nullptr;
    GetPreparsedDataFn getPreparsedData = nullptr;
    FreePreparsedDataFn freePreparsedData = nullptr;
    GetCapsFn getCaps = nullptr;
    FeatureFn setFeature = nullptr;
    FeatureFn getFeature = nullptr;
    SetNumInputBuffersFn setNumInputBuffers = nullptr;  // not needed for a channel: not in Complete()

    // Every function a channel needs was found.
    bool Complete() const {
        return getHidGuid && getAttributes && getPreparsedData && freePreparsedData && getCaps && setFeature &&
               getFeature;
    }
};

// Bound once, on first use, from any thread. When the library or one of its functions is missing
// the result is not Complete(): the transport then finds no device.
const HidLibrary& Hid();
