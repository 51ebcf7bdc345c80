#pragma once
// A large skin image (a page background is 2 MB) read from disk when first drawn, so a page that
// is never opened never holds it. Forget() lets it go, on a language switch: only the paint draws
// it, and the next paint reads the file the path then names.
#include <windows.h>

#include <functional>
#include <optional>
#include <string>

class LazySkinImage {
public:
    // The image's skin path now (it may follow the language); nullopt: no image.
    using PathSource = std::function<std::optional<std::wstring>()>;

    explicit LazySkinImage(PathSource path) : path_(std::move(path)) {}
    ~LazySkinImage() { Forget(); }
    LazySkinImage(const LazySkinImage&) = delete;
    LazySkinImage& operator=(const LazySkinImage&) = delete;

    // The image, read on the first call after construction or Forget(); null when it does not
    // load (a missing file is not read again until the next Forget()).
    HBITMAP Get();
    void Forget();

private:
    PathSource path_;
    HBITMAP image_ = nullptr;
    bool read_ = false;
};
