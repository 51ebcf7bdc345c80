// The command line as a table of arguments and what they ask, and the message a second copy hands
// the running one: what it carries, and every kind of junk it is refused for.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/command_line/command_line.h"
#include "app/command_line/forwarded_command.h"
#include "model/text_codec.h"

namespace {

// NUL-terminated fields, as a payload holds them.
std::vector<uint8_t> Fields(const std::vector<std::string>& fields) {
    // Every string is followed by a 0 byte, so an empty string adds just the 0: {"7", ""} gives
    // '7' 0 0.
    std::vector<uint8_t> out;
    for (const std::string& f : fields) {
        out.insert(out.end(), f.begin(), f.end());
        out.push_back(0);
    }
    return out;
}

// command stays empty both with no arguments, which opens the window, and on any error; only error
// tells the two apart.
struct ParseCase {
    std::vector<std::wstring> args;
    std::optional<ProgramCommand> command;
    std::string error;  // a piece the error must hold; empty when none is expected
};

TEST(CommandLine, ParsesEachOptionAndRefusesEverythingElse) {
    using K = CommandKind;
    // Profile numbers are 1 to 5 on the line and 0 to 4 in the command: "5" gives 4. A leading
    // zero, a sign, an extra argument or a following option in place of a value is an error.
    const ParseCase cases[] = {
        {{}, std::nullopt, ""},  // the window
        {{L"--profile", L"1"}, ProgramCommand{K::SwitchProfile, 0, L""}, ""},
        {{L"--profile", L"5"}, ProgramCommand{K::SwitchProfile, 4, L""}, ""},
        {{L"--export-profile", L"2", L"C:\\p 2.ini"}, ProgramCommand{K::ExportProfile, 1, L"C:\\p 2.ini"}, ""},
        {{L"--import-profile", L"3", L"x.ini"}, ProgramCommand{K::ImportProfile, 2, L"x.ini"}, ""},
        {{L"--help"}, ProgramCommand{K::Help, 0, L""}, ""},
        {{L"--tray"}, ProgramCommand{K::StartInTray, 0, L""}, ""},
        {{L"--start-with-windows", L"on"}, ProgramCommand{K::StartWithWindows, 0, L"", true}, ""},
        {{L"--start-with-windows", L"off"}, ProgramCommand{K::StartWithWindows, 0, L"", false}, ""},
        {{L"--start-with-windows"}, std::nullopt, "usage: --start-with-windows on|off"},
        {{L"--start-with-windows", L"maybe"}, std::nullopt, "usage: --start-with-windows on|off"},
        {{L"--start-with-windows", L"--tray"}, std::nullopt, "usage"},  // the next option is not a value
        {{L"--tray", L"--profile", L"1"}, std::nullopt, "usage: --tray"},
        {{L"--TRAY"}, std::nullopt, "unknown option"},
        {{L"/?"}, ProgramCommand{K::Help, 0, L""}, ""},
        {{L"--profile", L"0"}, std::nullopt, "not a profile number from 1 to 5"},
        {{L"--profile", L"6"}, std::nullopt, "not a profile number from 1 to 5"},
        {{L"--profile", L"01"}, std::nullopt, "not a profile number"},
        {{L"--profile", L"-1"}, std::nullopt, "not a profile number"},
        {{L"--profile"}, std::nullopt, "usage: --profile N"},
        {{L"--profile", L"1", L"2"}, std::nullopt, "usage: --profile N"},
        {{L"--export-profile", L"1"}, std::nullopt, "usage: --export-profile N FILE"},
        {{L"--import-profile", L"1", L""}, std::nullopt, "usage: --import-profile N FILE"},
        {{L"--help", L"me"}, std::nullopt, "usage: --help"},
        {{L"--PROFILE", L"1"}, std::nullopt, "unknown option \"--PROFILE\""},
        {{L"profile", L"1"}, std::nullopt, "unknown option"},
    };
    for (const ParseCase& c : cases) {
        std::string shown;
        // Joins the arguments into one string for failure messages.
        for (const std::wstring& a : c.args) shown += WideToUtf8(a) + " ";
        const ParsedCommandLine parsed = ParseCommandLine(c.args);
        // Checked on error rows too, so an error must leave the command empty.
        EXPECT_EQ(parsed.command, c.command) << shown;
        if (c.error.empty()) {
            EXPECT_TRUE(parsed.error.empty()) << shown;
        } else {
            // Matched as a substring, so the rest of the message is free to vary.
            EXPECT_NE(WideToUtf8(parsed.error).find(c.error), std::string::npos) << shown << WideToUtf8(parsed.error);
        }
    }
}

TEST(CommandLine, HelpHasOneLinePerOption) {
    const std::string help = WideToUtf8(CommandLineHelp());
    // Each pattern ends in a space, so an option only counts when something follows it on its
    // line.
    for (const char* option : {"--profile N ", "--export-profile N FILE ", "--import-profile N FILE ", "--tray ",
                               "--start-with-windows on|off ", "--help "})
        EXPECT_NE(help.find(option), std::string::npos) << option;
    // The help text holds exactly six line breaks, one per option.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 6);
}

TEST(ForwardedCommand, CarriesTheArgumentsAndTheAnswerWindow) {
    // A non-ASCII path checks the UTF-8 round trip of the arguments; profile "2" must come back as
    // index 1.
    const std::vector<uint8_t> payload = EncodeForwardedCommand(0x1234ABCD, {L"--import-profile", L"2", L"C:\\配置.ini"});
    const std::optional<ForwardedCommand> decoded = DecodeForwardedCommand(payload.data(), payload.size());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->answerWindow, 0x1234ABCDu);
    EXPECT_EQ(decoded->command, (ProgramCommand{CommandKind::ImportProfile, 1, L"C:\\配置.ini"}));

    // The answer is a separate, simpler encoding that carries only the text.
    const std::vector<uint8_t> answer = EncodeCommandAnswer(L"profile 2 replaced from C:\\配置.ini");
    EXPECT_EQ(DecodeCommandAnswer(answer.data(), answer.size()), std::wstring(L"profile 2 replaced from C:\\配置.ini"));
}

TEST(ForwardedCommand, RefusesEveryOtherPayload) {
    const std::vector<uint8_t> good = EncodeForwardedCommand(7, {L"--profile", L"2"});
    auto bytes = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
    // Drops the final byte, the NUL that ends the last field.
    const std::vector<uint8_t> unterminated(good.begin(), good.end() - 1);
    std::vector<uint8_t> badUtf8 = good;
    // size - 2 is the last argument's one character, just before its NUL; 0xFF never occurs in
    // valid UTF-8.
    badUtf8[good.size() - 2] = 0xFF;
    std::vector<uint8_t> huge = good;
    // Adds kLargestPayload letters inside the last field, before its NUL, so the payload grows
    // past the limit by the whole original length.
    huge.insert(huge.end() - 1, forwarded_command::kLargestPayload, 'a');
    // After the signature field, the window travels as decimal text and then come the arguments;
    // each entry changes one thing about that layout.
    const std::vector<std::vector<uint8_t>> junk = {
        {},
        bytes(std::string("\0", 1)),
        bytes("hello"),
        unterminated,
        badUtf8,
        huge,
        Fields({"Velmora_driver command 2", "7", "--profile", "2"}),           // another signature
        Fields({"Velmora_driver command 1", "x7", "--profile", "2"}),          // not a window
        Fields({"Velmora_driver command 1", "", "--profile", "2"}),            // no window
        Fields({"Velmora_driver command 1", "7", "--profile", "9"}),           // a bad argument
        Fields({"Velmora_driver command 1", "7", "--help"}),                   // help is not forwarded
        Fields({"Velmora_driver command 1", "7", "--tray"}),                   // nor how a copy starts
        Fields({"Velmora_driver command 1", "7", "--start-with-windows", "on"}),
        Fields({"Velmora_driver command 1", "7"}),                             // no command
        Fields({"Velmora_driver command 1", "7", "--profile", "2", "a", "b", "c"}),  // too many fields
    };
    // The index in the message tells which entry was accepted.
    for (size_t i = 0; i < junk.size(); ++i)
        EXPECT_FALSE(DecodeForwardedCommand(junk[i].data(), junk[i].size())) << "payload " << i;
    EXPECT_FALSE(DecodeForwardedCommand(nullptr, 10));
    // Both the encoder's output and a hand-built payload with the same fields are accepted, so
    // each refusal above comes from its own change.
    EXPECT_TRUE(DecodeForwardedCommand(good.data(), good.size()));  // the fixtures themselves are sound
    const std::vector<uint8_t> built = Fields({"Velmora_driver command 1", "7", "--profile", "2"});
    EXPECT_TRUE(DecodeForwardedCommand(built.data(), built.size()));
    // An answer with a NUL inside, or a UTF-8 lead byte with nothing after it, is refused.
    EXPECT_FALSE(DecodeCommandAnswer("a\0b", 3));
    EXPECT_FALSE(DecodeCommandAnswer("\xC3", 1));
}

}  // namespace
