/*
 * Builds and draws the key page: for each mouse key a function button and a name button, plus a
 * reset button, a three-part key-response control and two callout pictures. The key-panels,
 * fire-key and combo child panels are built on the same frame. KeyPage holds the logic and gets
 * this object and the three panel views at construction. Input here goes to KeyPage, which calls
 * back through ShowFunctionButton, ShowNameButton, ShowKeyResponse and ShowCoveredNameButtons.
 * Build needs frame_ to have a window, since every control is its child, and the panels are built
 * before logic_->Build(). The destructor hides the panels through the logic, then destroys the
 * panel views and finally the frame.
 */
#include "pages/keys/key_dlg_win32.h"

#include <iterator>
#include <string>

#include "page_host/resource_ids.h"
#include "pages/keys/combo_dlg_win32.h"
#include "pages/keys/fire_key_dlg_win32.h"
#include "pages/keys/key_panels_dlg_win32.h"
#include "ui/place_window_win32.h"
#include "ui/skin_button_win32.h"
#include "ui/skin_paths.h"
#include "ui/ui_fonts_win32.h"

namespace {

const wchar_t kFolder[] = L"key";

// Placements in pixels, as the skin is laid out.
constexpr int kFunctionLeft = 19, kFunctionTop = 118, kFunctionStep = 28;
constexpr SIZE kFunctionSize{181, 26};
// Around the picture of the mouse, by key index.
constexpr POINT kNamePlace[kButtonCount] = {{574, 118}, {945, 117}, {945, 165}, {573, 254},
                                            {573, 321}, {945, 243}, {945, 288}};
constexpr SIZE kNameSize{45, 20};
constexpr Placement kResetPlace{189, 95, 12, 12};
constexpr Placement kReplyDownPlace{86, 357, 11, 16};
constexpr Placement kReplyValuePlace{102, 357, 38, 16};
constexpr Placement kReplyUpPlace{144, 357, 11, 16};
// Indexes of keys 3 and 4 in the name arrays; ShowCoveredNameButtons shows or hides these two
// together with their callouts.
constexpr int kCoveredNames[] = {3, 4};  // name buttons 1024 and 1025
// Their callouts, from the name to its button on the mouse: images of their own, hidden with the
// names, so that a hidden name leaves no line behind.
constexpr Placement kCoveredCalloutPlace[] = {{618, 257, 56, 64}, {618, 324, 56, 40}};
const wchar_t* const kCoveredCalloutImage[] = {L"callout_side1.bmp", L"callout_side2.bmp"};
// Caption styles: white on the dark faces, dark on the selected (accent) ones.
constexpr int kFunctionStyle = 3, kFunctionSelectedStyle = 4;
constexpr int kNameStyle = 0, kNameSelectedStyle = 4;
constexpr int kReplyStyle = 0;

}  // namespace

// logic_ takes references to *panels_, *fire_ and *combo_, so those views must already exist when
// it is made.
KeyDlg::KeyDlg(Services services)
    : services_(std::move(services)),
      panels_(std::make_unique<KeyPanelsDlg>(services_.config, services_.fonts)),
      fire_(std::make_unique<FireKeyDlg>(services_.config, services_.fonts)),
      combo_(std::make_unique<ComboDlg>(services_.hook, services_.fonts)),
      logic_(std::make_unique<KeyPage>(KeyPage::Views{*this, *panels_, *fire_, *combo_}, services_.profile,
                                       services_.config, services_.words, services_.macros, services_.link,
                                       services_.store)) {
    // The key-panels dialog decides when the fire and combo panels show; this callback maps those
    // two categories to their dialogs' Show.
    panels_->SetOtherPanels([this](KeyCategory category, bool shown) {
        if (category == KeyCategory::Fire) fire_->Show(shown);
        if (category == KeyCategory::Combo) combo_->Show(shown);
    });
}

KeyDlg::~KeyDlg() {
    logic_->HideKeyPanels();  // ends a capture still running
    // The panels are children of the page: they go first, while their owners still exist.
    combo_.reset();
    fire_.reset();
    panels_.reset();
    frame_.Destroy();
}

void KeyDlg::ApplyLanguage() {
    if (!frame_.Window()) return;  // the first build loads the language's images
    frame_.ForgetBackground();
    panels_->ApplyLanguage();
    fire_->ApplyLanguage();
    logic_->ApplyLanguage();
}

void KeyDlg::Build() {
    functionImages_ = images_.LoadPair(kFolder, L"keyfunc");
    nameImages_ = images_.LoadPair(kFolder, L"keybt");
    // Function button k sits 28 pixels below the one before: key 2 is at y = 118 + 56 = 174. Each
    // name button takes its corner from kNamePlace by key index.
    for (int k = 0; k < kButtonCount; ++k) {
        // IDs run consecutively from IDC_KEY_FUNC_FIRST and IDC_KEY_NAME_FIRST, so OnCommand gets
        // the key index by subtraction.
        MakeSkinButton(functionButtons_[k], frame_.Window(), IDC_KEY_FUNC_FIRST + k, {functionImages_.normal, nullptr},
                       Placement{kFunctionLeft, kFunctionTop + kFunctionStep * k, kFunctionSize.cx, kFunctionSize.cy});
        MakeSkinButton(nameButtons_[k], frame_.Window(), IDC_KEY_NAME_FIRST + k, {nameImages_.normal, nullptr},
                       Placement{kNamePlace[k].x, kNamePlace[k].y, kNameSize.cx, kNameSize.cy});
    }
    for (size_t i = 0; i < std::size(coveredCallouts_); ++i) {
        // A static picture lets clicks through to the page.
        coveredCallouts_[i] = CreateWindowExW(0, L"STATIC", nullptr, WS_CHILD | WS_VISIBLE | SS_BITMAP, 0, 0, 0, 0,
                                              frame_.Window(), nullptr, GetModuleHandleW(nullptr), nullptr);
        SendMessageW(coveredCallouts_[i], STM_SETIMAGE, IMAGE_BITMAP,
                     reinterpret_cast<LPARAM>(images_.Load(skin::SkinPath(kFolder, kCoveredCalloutImage[i]))));
        PlaceWindow(coveredCallouts_[i], kCoveredCalloutPlace[i]);
    }
    MakeSkinButton(reset_, frame_.Window(), IDC_KEY_RESET, images_.LoadPair(kFolder, L"refreshbt"), kResetPlace);
    MakeSkinButton(replyDown_, frame_.Window(), IDC_KEY_REPLY_DOWN, {images_.Load(skin::SkinPath(kFolder, L"keyreply1.bmp")), nullptr},
                   kReplyDownPlace);
    MakeSkinButton(replyValue_, frame_.Window(), IDC_KEY_REPLY_VALUE,
                   {images_.Load(skin::SkinPath(kFolder, L"keyreply2.bmp")), nullptr}, kReplyValuePlace);
    MakeSkinButton(replyUp_, frame_.Window(), IDC_KEY_REPLY_UP, {images_.Load(skin::SkinPath(kFolder, L"keyreply3.bmp")), nullptr},
                   kReplyUpPlace);

    // All three panels share the one KeyPanels logic that KeyPage owns.
    KeyPanels& panels = logic_->Panels();
    panels_->Build(frame_.Window(), panels);
    fire_->Build(frame_.Window(), panels);
    combo_->Build(frame_.Window(), panels);
    logic_->Build();
}

// Clicks on the page itself, including those that pass through the callout pictures, go to
// OnPageClicked.
INT_PTR KeyDlg::Handle(UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
        case WM_LBUTTONDOWN:
            logic_->OnPageClicked();
            return TRUE;
        case WM_COMMAND:
            OnCommand(LOWORD(wParam), HIWORD(wParam));
            return TRUE;
        default:
            return FALSE;
    }
}

void KeyDlg::OnCommand(int id, int code) {
    if (code != BN_CLICKED) return;
    // A function button and a name button with the same offset select the same key.
    if (id >= IDC_KEY_FUNC_FIRST && id <= IDC_KEY_FUNC_LAST) {
        logic_->SelectKey(id - IDC_KEY_FUNC_FIRST);
    } else if (id >= IDC_KEY_NAME_FIRST && id <= IDC_KEY_NAME_LAST) {
        logic_->SelectKey(id - IDC_KEY_NAME_FIRST);
    } else if (id == IDC_KEY_REPLY_DOWN) {
        logic_->OnKeyResponseDown();
    } else if (id == IDC_KEY_REPLY_UP) {
        logic_->OnKeyResponseUp();
    } else if (id == IDC_KEY_RESET) {
        logic_->OnResetAll();
    }
    // The value field does nothing.
}

void KeyDlg::ShowFunctionButton(int key, const std::wstring& label, bool selected) {
    CHTButton& button = functionButtons_[key];
    if (!button.Window()) return;
    button.SetImage(selected ? functionImages_.hover : functionImages_.normal);
    button.SetCaption(label.c_str(), selected ? kFunctionSelectedStyle : kFunctionStyle, services_.fonts.Caption20);
    // The debug line is written only when the selection moves to a new key. tracedKey_ is reset
    // when that key is drawn unselected, so selecting it again traces again.
    if (selected && key != tracedKey_) OutputDebugStringW((L"KeyDlg: key " + std::to_wstring(key) + L" selected\n").c_str());
    if (selected) tracedKey_ = key;
    else if (key == tracedKey_) tracedKey_ = -1;
}

void KeyDlg::ShowNameButton(int key, const std::wstring& name, bool selected) {
    CHTButton& button = nameButtons_[key];
    if (!button.Window()) return;
    button.SetImage(selected ? nameImages_.hover : nameImages_.normal);
    // English names take the smaller font, other languages the text font.
    HFONT font = services_.config.language == kLanguageEnglish ? services_.fonts.Small15 : services_.fonts.Text18;
    button.SetCaption(name.c_str(), selected ? kNameSelectedStyle : kNameStyle, font);
}

void KeyDlg::ShowKeyResponse(const std::wstring& value) {
    if (replyValue_.Window()) replyValue_.SetCaption(value.c_str(), kReplyStyle, services_.fonts.Text18);
}

// The callouts follow the names' visibility, so no line is left pointing at a hidden name.
void KeyDlg::ShowCoveredNameButtons(bool shown) {
    for (int key : kCoveredNames)
        if (nameButtons_[key].Window()) ShowWindow(nameButtons_[key].Window(), shown ? SW_SHOW : SW_HIDE);
    for (HWND callout : coveredCallouts_)
        if (callout) ShowWindow(callout, shown ? SW_SHOW : SW_HIDE);
}
