#pragma once
// COM and automation, bound on first use from the system folder: the program needs them only for
// a link opened through the desktop's shell and for the start-up task, so start-up never pays for
// loading them.
#include <windows.h>
#include <oleauto.h>

struct ComLibrary {
    decltype(&CoInitializeEx) initialize = nullptr;
    decltype(&CoUninitialize) uninitialize = nullptr;
    decltype(&CoCreateInstance) createInstance = nullptr;
    decltype(&SysAllocString) allocString = nullptr;
    decltype(&SysFreeString) freeString = nullptr;
    bool Ready() const { return initialize && uninitialize && createInstance && allocString && freeString; }
};

// The functions, looked up once; any of them null when its library or export is missing.
const ComLibrary& Com();

// Releases an interface when it goes out of scope.
template <typename Interface>
class ComRef {
public:
    ComRef() = default;
    ~ComRef() {
        if (p_) p_->Release();
    }
    ComRef(const ComRef&) = delete;
    ComRef& operator=(const ComRef&) = delete;
    Interface* get() const { return p_; }
    Interface* operator->() const { return p_; }
    Interface** out() { return &p_; }
    void** outVoid() { return reinterpret_cast<void**>(&p_); }

private:
    Interface* p_ = nullptr;
};

// A BSTR owned for one call.
class ComText {
public:
    explicit ComText(const wchar_t* text) : value_(Com().allocString ? Com().allocString(text) : nullptr) {}
    ~ComText() {
        if (value_) Com().freeString(value_);
    }
    ComText(const ComText&) = delete;
    ComText& operator=(const ComText&) = delete;
    BSTR get() const { return value_; }

private:
    BSTR value_;
};
