#pragma once
// The image slider: a static control drawn from three skin images (track, fill, thumb) that the
// user drags. The value/position rules live in ImageSliderModel, or in the page's SliderDriver
// when the page has rules of its own; this is the one window around either.
#include <windows.h>

#include <functional>
#include <memory>

#include "ui/image_slider_model.h"
#include "ui/placement.h"

class ImageSlider {
public:
    struct Images {
        HBITMAP track = nullptr;  // its size is the slider's W × H
        HBITMAP fill = nullptr;   // the left part up to the thumb
        HBITMAP thumb = nullptr;  // its size is T × U
    };
    struct Options {
        int id = 0;
        Placement place;  // in the parent's client pixels
        Images images;
        int minimum = 0;
        int maximum = 0;
        int value = 0;
        int xLimit = 0;                       // moves at or right of this x are left to the static control
        std::function<bool()> inert;          // while true, presses and moves are swallowed
        std::function<void(int value, int rawX)> action;  // after each change
        // When set, the driver decides every press and move and the value shown; the model's
        // range, inert and action above are not used.
        SliderDriver* driver = nullptr;
    };

    // Creates the slider as a child of `parent`; null when the window cannot be made.
    static std::unique_ptr<ImageSlider> Create(HWND parent, HINSTANCE instance, Options options);
    ~ImageSlider();
    ImageSlider(const ImageSlider&) = delete;
    ImageSlider& operator=(const ImageSlider&) = delete;

    HWND Window() const { return window_; }
    int Value() const { return options_.driver ? options_.driver->SliderValue() : model_.Value(); }
    void SetValue(int value);  // repaints; runs no action
    // Shows the current value now (with a driver: the value it reports).
    void Repaint();
    const ImageSliderModel& Model() const { return model_; }

    // The window style of every slider: child, visible, tab stop, notify, bitmap.
    static constexpr DWORD kStyle = 0x5001010E;

private:
    explicit ImageSlider(Options options);
    static LRESULT CALLBACK Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT HandleDriven(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT PassOn(UINT message, WPARAM wParam, LPARAM lParam);
    void Draw(HDC dc);
    bool Inert() const { return options_.inert && options_.inert(); }
    void Detach();

    Options options_;
    ImageSliderModel model_;
    HWND window_ = nullptr;
    WNDPROC staticProc_ = nullptr;
};
