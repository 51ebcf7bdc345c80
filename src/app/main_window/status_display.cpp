/*
 * Keeps the value each indicator should show next to the value it last got. Apply pushes only the
 * differences to the view, and does nothing while the display is held.
 */
#include "app/main_window/status_display.h"

namespace {

// The wanted value, when it differs from what is shown; the shown value follows.
template <typename T>
bool Changes(const std::optional<T>& wanted, std::optional<T>& shown) {
    // An unset wanted value never clears what is shown. An equal one gives no call, so setting the
    // same text twice reaches the view once.
    if (!wanted || wanted == shown) return false;
    shown = wanted;
    return true;
}

}  // namespace

void StatusDisplay::SetStatusText(const std::wstring& text) {
    wanted_.statusText = text;
    Apply();
}

void StatusDisplay::SetConnectionImage(int number) {
    wanted_.connectionImage = number;
    Apply();
}

void StatusDisplay::SetBatteryImage(const std::wstring& file) {
    wanted_.batteryImage = file;
    Apply();
}

void StatusDisplay::ShowBatteryIndicator(bool shown) {
    wanted_.batteryIndicator = shown;
    Apply();
}

void StatusDisplay::ShowConnectionIndicator() {
    wanted_.connectionIndicator = true;
    Apply();
}

void StatusDisplay::Redraw() {
    redrawWanted_ = true;
    Apply();
}

void StatusDisplay::Release() {
    held_ = false;
    Apply();
}

// The order is fixed: text, battery image, connection image, battery visibility, connection
// indicator, and the redraw last, so that the repaint sees every change made before it.
void StatusDisplay::Apply() {
    if (held_) return;
    if (Changes(wanted_.statusText, shown_.statusText)) {
        view_.SetStatusText(*shown_.statusText);
        view_.Trace(L"status " + *shown_.statusText);
    }
    if (Changes(wanted_.batteryImage, shown_.batteryImage)) {
        view_.SetBatteryImage(*shown_.batteryImage);
        view_.Trace(L"battery " + *shown_.batteryImage);
    }
    if (Changes(wanted_.connectionImage, shown_.connectionImage)) {
        view_.SetConnectionImage(*shown_.connectionImage);
        view_.Trace(L"connection devstatus" + std::to_wstring(*shown_.connectionImage));
    }
    if (Changes(wanted_.batteryIndicator, shown_.batteryIndicator)) view_.ShowBatteryIndicator(*shown_.batteryIndicator);
    // The connection indicator is only ever shown, never hidden again, and its view call is made
    // once.
    if (wanted_.connectionIndicator && !shown_.connectionIndicator) {
        shown_.connectionIndicator = true;
        view_.ShowConnectionIndicator();
    }
    // Several Redraw calls during a Hold become one repaint at Release.
    if (redrawWanted_) {
        redrawWanted_ = false;
        view_.Redraw();
    }
}
