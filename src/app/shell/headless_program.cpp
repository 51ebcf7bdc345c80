/*
 * Loads the settings, language, profile and macro files, then opens the device link and, when only
 * the receiver answers, asks for the link status and reads reports until the mouse is online or
 * the wait runs out. The command methods then act on the same model.
 */
#include "app/shell/headless_program.h"

#include <chrono>

#include "device/status_transitions.h"

void HeadlessProgram::Start(int linkWaitMs) {
    model_.store.ReadConfig();
    model_.store.LoadLanguage();
    model_.store.LoadProfile();
    // Reset before the library loads, so no earlier macros remain.
    model_.macros = MacroLibrary{};
    model_.store.LoadMacroLibrary();
    model_.store.LoadMacroNames();
    if (!model_.link.OpenDeviceLink()) {
        model_.link.SetState(LinkState::None);
        return;
    }
    // Only the receiver-offline state is waited on; any other state after opening is final.
    if (model_.link.State() != LinkState::ReceiverOffline) return;
    QueryLinkStatus(model_.link);
    using Clock = std::chrono::steady_clock;
    const Clock::time_point until = Clock::now() + std::chrono::milliseconds(linkWaitMs);
    while (model_.link.State() == LinkState::ReceiverOffline && Clock::now() < until) {
        report::StatusReport r{};
        // Each read waits only for what is left: with 1500 ms and 400 ms spent, 1100; past the
        // deadline, 0.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now()).count();
        // A read that gets nothing loops back; the deadline in the condition ends it.
        if (!model_.link.ReadInputReport(r.data(), r.size(), static_cast<int>(left > 0 ? left : 0))) continue;
        DeviceStatus status{model_.link.State(), model_.readings};
        ApplyStatusReport(r, status);
        model_.link.SetState(status.link);
        model_.readings = status.readings;
    }
}

ProfileWriteResult HeadlessProgram::SwitchProfileAndWrite(int index) {
    // As the picker switches: the configuration keeps the choice, the profile is loaded.
    model_.config.currprofile = index;
    model_.store.WriteConfig();
    model_.store.LoadProfile();
    return WriteProfileToMouse(model_.link, model_.profile, model_.macros);
}

ProfileTransferOutcome HeadlessProgram::ExportProfile(int index, const std::wstring& file) {
    // The leading :: picks the free function that this member's name would otherwise hide.
    return ::ExportProfile(model_.store.ProgramFolder(), model_.config.language, index, file);
}

ProfileTransferOutcome HeadlessProgram::ImportProfile(int index, const std::wstring& file) {
    return ::ImportProfile(model_.store.ProgramFolder(), model_.config.language, index, file);
}
