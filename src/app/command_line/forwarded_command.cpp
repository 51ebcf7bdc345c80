/*
 * Builds and checks the two payloads that pass between copies of the program. A command is a row
 * of NUL-ended UTF-8 fields: the signature, the answer window in decimal, then the arguments.
 * Decoding runs the arguments back through ParseCommandLine, so a forwarded command meets the same
 * rules as the command line, and only profile commands are taken. An answer is one line of UTF-8
 * with no NUL at all.
 */
#include "app/command_line/forwarded_command.h"

#include "model/text_codec.h"

namespace {

const char kSignature[] = "Velmora_driver command 1";
constexpr size_t kLongestAnswer = 1024;     // bytes
// 250 characters of at most 4 UTF-8 bytes each make at most 1000 bytes, within kLongestAnswer.
constexpr size_t kLongestAnswerText = 250;  // characters: at most 4 bytes each
constexpr size_t kMostFields = 6;  // signature, window, at most three arguments and one spare

void Append(std::vector<uint8_t>& out, const std::string& field) {
    out.insert(out.end(), field.begin(), field.end());
    out.push_back(0);
}

std::optional<uint64_t> Decimal(const std::string& text) {
    // At most 19 digits, so the value cannot overflow: the largest, 9999999999999999999, is below
    // 2^64.
    if (text.empty() || text.size() > 19) return std::nullopt;
    uint64_t value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + static_cast<uint64_t>(c - '0');
    }
    return value;
}

}  // namespace

std::vector<uint8_t> EncodeForwardedCommand(uint64_t answerWindow, const std::vector<std::wstring>& args) {
    std::vector<uint8_t> out;
    Append(out, kSignature);
    Append(out, std::to_string(answerWindow));
    for (const std::wstring& arg : args) Append(out, WideToUtf8(arg));
    return out;
}

std::optional<ForwardedCommand> DecodeForwardedCommand(const void* data, size_t size) {
    if (!data || size == 0 || size > forwarded_command::kLargestPayload) return std::nullopt;
    const std::string bytes(static_cast<const char*>(data), size);
    // Since the last byte is a NUL, each find below meets one and no field runs past the end. An
    // empty field between two NULs still counts as a field.
    if (bytes.back() != '\0' || !IsValidUtf8(bytes)) return std::nullopt;
    std::vector<std::string> fields;
    for (size_t start = 0; start < bytes.size();) {
        const size_t end = bytes.find('\0', start);
        fields.push_back(bytes.substr(start, end - start));
        start = end + 1;
        // Refused as soon as a seventh field appears, before the rest is split.
        if (fields.size() > kMostFields) return std::nullopt;
    }
    if (fields.size() < 3 || fields[0] != kSignature) return std::nullopt;
    const std::optional<uint64_t> window = Decimal(fields[1]);
    if (!window) return std::nullopt;
    std::vector<std::wstring> args;
    for (size_t i = 2; i < fields.size(); ++i) args.push_back(Utf8ToWide(fields[i]));
    const ParsedCommandLine parsed = ParseCommandLine(args);
    if (!parsed.command || !IsProfileCommand(*parsed.command)) return std::nullopt;
    return ForwardedCommand{*window, *parsed.command};
}

std::vector<uint8_t> EncodeCommandAnswer(const std::wstring& line) {
    // No NUL is appended, and DecodeCommandAnswer refuses any NUL in the line.
    const std::string text = WideToUtf8(CutToCharacters(line, kLongestAnswerText));
    return std::vector<uint8_t>(text.begin(), text.end());
}

std::optional<std::wstring> DecodeCommandAnswer(const void* data, size_t size) {
    if (!data || size > kLongestAnswer) return std::nullopt;
    const std::string text(static_cast<const char*>(data), size);
    if (!IsValidUtf8(text) || text.find('\0') != std::string::npos) return std::nullopt;
    return Utf8ToWide(text);
}
