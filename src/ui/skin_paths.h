#pragma once
// Where skin images live. Every image is named as a .bmp under "UI1\<folder>\", beside the program
// as every file it keeps (the loader puts the program's folder in front: SetSkinFolder). Images with
// words in them exist once per language, in "UI1\zh\" and "UI1\en\". The file itself may be a PNG
// of the same name (the skin at the larger scales ships so); a BMP beside it wins.
#include <optional>
#include <string>

namespace skin {

// "UI1\<folder>\<file>", e.g. SkinPath(L"index", L"backgroud.bmp").
std::wstring SkinPath(const std::wstring& folder, const std::wstring& file);

// "UI1\<folder>\<stem><state>.bmp": a button's images, 0 normal and 1 hover (or selected).
std::wstring SkinStatePath(const std::wstring& folder, const std::wstring& stem, int state);

// "UI1\<folder>\<stem><item>_<state>.bmp": item n of a family, 0 normal and 1 selected.
std::wstring SkinItemStatePath(const std::wstring& folder, const std::wstring& stem, int item, int state);

// The folder of the language's images: "zh" for 0, "en" for 1, nothing for any other value (the
// language-dependent images are then not loaded at all).
std::optional<std::wstring> LanguageFolder(int language);

// "UI1\zh\<file>" or "UI1\en\<file>" by language; nothing for another language value.
std::optional<std::wstring> LanguageSkinPath(int language, const std::wstring& file);

// Where the image of a skin path is drawn at display scale `percent`: the path itself at 100%,
// "UI1_<percent>\…" beside UI1 at another scale. A path outside UI1 is left as it is.
std::wstring ScaledSkinPath(const std::wstring& path, int percent);

// The PNG read in place of the BMP at `path` when there is no BMP: the same name ending in ".png"
// instead of ".bmp" (in any case); nothing for a path that does not name a BMP.
std::optional<std::wstring> PngInPlaceOf(const std::wstring& path);

}  // namespace skin
