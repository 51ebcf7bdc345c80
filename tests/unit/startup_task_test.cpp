// The start-up task's definition (what the scheduler is given) and the command line that asks for
// the tray or for a change of the task.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/start_with_windows/startup_task.h"

namespace {

using startup_task::TaskFacts;
using startup_task::TaskXml;

// The text inside the first <name>…</name> of `xml`, or "(missing)".
std::wstring Inside(const std::wstring& xml, const std::wstring& name) {
    // The opening prefix has no '>' so it can match both a bare tag and one with attributes.
    const std::wstring open = L"<" + name, close = L"</" + name + L">";
    size_t start = xml.find(open + L">");
    // Falls back to the tag followed by a space, i.e. with attributes; requiring '>' or ' ' keeps
    // a longer name with the same start from matching.
    if (start == std::wstring::npos) start = xml.find(open + L" ");
    if (start == std::wstring::npos) return L"(missing)";
    // Moves past the '>' that ends the opening tag, whether or not it had attributes.
    start = xml.find(L'>', start) + 1;
    const size_t end = xml.find(close, start);
    return end == std::wstring::npos ? L"(missing)" : xml.substr(start, end - start);
}

// Every element closed in the order it was opened, and no bare '&' or '<' in a text.
bool WellFormed(const std::wstring& xml) {
    // Stack of element names still open, innermost last.
    std::vector<std::wstring> open;
    for (size_t at = 0; at < xml.size(); ++at) {
        if (xml[at] == L'&') {
            const size_t end = xml.find(L';', at);
            if (end == std::wstring::npos) return false;
            const std::wstring entity = xml.substr(at, end - at + 1);
            // Only the five predefined XML entities pass; an '&' with no ';' after it fails at
            // once.
            if (entity != L"&amp;" && entity != L"&lt;" && entity != L"&gt;" && entity != L"&quot;" && entity != L"&apos;")
                return false;
            continue;
        }
        if (xml[at] != L'<') continue;
        const size_t end = xml.find(L'>', at);
        if (end == std::wstring::npos) return false;
        // The text between '<' and '>': a name with attributes, a closing "/name", or a "?…?"
        // declaration.
        std::wstring tag = xml.substr(at + 1, end - at - 1);
        at = end;
        // Declarations such as the "<?xml …?>" prolog are skipped, not pushed.
        if (tag.empty() || tag[0] == L'?') continue;
        if (tag[0] == L'/') {
            // A closing tag must match the innermost open element, so wrong nesting fails.
            if (open.empty() || open.back() != tag.substr(1)) return false;
            open.pop_back();
        } else if (tag.back() != L'/') {
            // Only the name is kept, attributes cut off at the first space, so the close "</name>"
            // can match it.
            open.push_back(tag.substr(0, tag.find(L' ')));
        }
    }
    return open.empty();
}

// The fields are the user id, the program's full path and its working folder; the paths contain
// spaces, so Command must carry the path whole.
const TaskFacts kFacts{L"S-1-5-21-1004336348-1177238915-682003330-1001",
                       L"C:\\Program Files\\Velmora Driver\\Velmora_driver.exe", L"C:\\Program Files\\Velmora Driver"};

TEST(StartupTaskXml, StartsTheProgramInTheTrayAtThisUsersLogonWithTheHighestRights) {
    const std::wstring xml = TaskXml(kFacts);
    // On failure the XML is printed narrowed char by char; that is only for the message.
    ASSERT_TRUE(WellFormed(xml)) << std::string(xml.begin(), xml.end());

    // Each nested Inside narrows the search, so the UserId of the trigger and of the principal are
    // checked separately.
    const std::wstring trigger = Inside(Inside(xml, L"Triggers"), L"LogonTrigger");
    EXPECT_EQ(Inside(trigger, L"UserId"), kFacts.userId);
    EXPECT_EQ(Inside(trigger, L"Enabled"), L"true");

    const std::wstring principal = Inside(Inside(xml, L"Principals"), L"Principal");
    EXPECT_EQ(Inside(principal, L"UserId"), kFacts.userId);
    EXPECT_EQ(Inside(principal, L"RunLevel"), L"HighestAvailable");
    EXPECT_EQ(Inside(principal, L"LogonType"), L"InteractiveToken");  // in the user's own session, no password kept

    const std::wstring exec = Inside(Inside(xml, L"Actions"), L"Exec");
    EXPECT_EQ(Inside(exec, L"Command"), kFacts.program);
    EXPECT_EQ(Inside(exec, L"Arguments"), L"--tray");
    EXPECT_EQ(Inside(exec, L"WorkingDirectory"), kFacts.folder);
}

TEST(StartupTaskXml, RunsAsLongAsTheSessionOnMainsOrBattery) {
    const std::wstring settings = Inside(TaskXml(kFacts), L"Settings");
    EXPECT_EQ(Inside(settings, L"ExecutionTimeLimit"), L"PT0S");  // no limit; the scheduler's default is 72 hours
    EXPECT_EQ(Inside(settings, L"DisallowStartIfOnBatteries"), L"false");
    EXPECT_EQ(Inside(settings, L"StopIfGoingOnBatteries"), L"false");
    EXPECT_EQ(Inside(settings, L"Enabled"), L"true");
}

TEST(StartupTaskXml, EscapesWhatTheUserOrTheFolderBrings) {
    // Every special character XML knows is in the facts: '&', '<', '>', '"' and '\''.
    const TaskFacts odd{L"R&D\\<ann>", L"D:\\Tom & Jerry's \"tools\"\\Velmora_driver.exe", L"D:\\Tom & Jerry's \"tools\""};
    const std::wstring xml = TaskXml(odd);
    ASSERT_TRUE(WellFormed(xml));
    // Each must come out as its entity; the WellFormed check above would fail on a bare '&' or
    // '<'.
    EXPECT_EQ(Inside(Inside(xml, L"LogonTrigger"), L"UserId"), L"R&amp;D\\&lt;ann&gt;");
    EXPECT_EQ(Inside(xml, L"Command"), L"D:\\Tom &amp; Jerry&apos;s &quot;tools&quot;\\Velmora_driver.exe");
}

}  // namespace
