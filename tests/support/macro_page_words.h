#pragma once
// The macro page's words in English or Chinese, set in place of a language file, and a small
// library of two macros to edit.
#include <string>

#include "model/macro_model.h"
#include "store/language_tables.h"

inline void SetMacroPageWords(LanguageTables& words, bool english) {
    const wchar_t* en[] = {L"New", L"Erase", L"Edit", L"Erase", L"Save", L"Record", L"Stop"};
    const wchar_t* zh[] = {L"\u65B0\u5EFA", L"\u5220\u9664", L"\u7F16\u8F91", L"\u5220\u9664",
                           L"\u4FDD\u5B58", L"\u5F55\u5236", L"\u505C\u6B62"};
    for (int i = 0; i < 7; ++i) words.SetWord(LanguageSection::MacroDlg, i + 1, english ? en[i] : zh[i]);
    // Insert types 0..9: each word names its kind, so a line tells which one made it.
    const wchar_t* types[] = {L"Key down", L"Key up",      L"Delay",        L"Left down",   L"Left up",
                              L"Right down", L"Right up", L"Middle down", L"Middle up", L"Move"};
    for (int i = 0; i < 10; ++i)
        words.SetWord(LanguageSection::InsertypeDlg, i + 1, english ? std::wstring(types[i]) : L"\u63D2" + std::to_wstring(i));
}

// "First": A down, 50 ms, A up; "Second": B down, B up, cycle mode 2 with 7 plays, fixed delays of 20.
inline MacroLibrary TwoMacroLibrary() {
    MacroLibrary library;
    MacroEntry first;
    first.name = L"First";
    first.strno = L"FirstMacro0000000001";
    first.bytenum = 3;
    first.events = {MacroEvent{L"A", L"4", L"1", 0, 0}, MacroEvent{L"Time", L"50", L"9", 0, 0},
                    MacroEvent{L"A", L"4", L"2", 0, 0}};
    first.macrokeynum = 3;
    MacroEntry second;
    second.name = L"Second";
    second.strno = L"SecondMacro000000002";
    second.events = {MacroEvent{L"B", L"5", L"1", 0, 0}, MacroEvent{L"B", L"5", L"2", 0, 0}};
    second.macrokeynum = 2;
    second.cyclemode = 2;
    second.cyclenum = 7;
    second.delaymode = 1;
    second.delaytime = 20;
    library.entries = {first, second};
    library.number = 2;
    library.macrosn = 5;
    return library;
}
