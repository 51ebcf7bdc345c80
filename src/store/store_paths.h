#pragma once
// Where each store file lives in the program's folder. A language other than 0 (Chinese) or
// 1 (English) has no files: the functions then give an empty path, which nothing reads or writes.
#include <string>

std::wstring ConfigPath(const std::wstring& programFolder);
std::wstring LanguageFilePath(const std::wstring& programFolder, int language);
// Profile file number currprofile + 1 of the language's folder ("Profile_zh/Profile3.ini").
std::wstring ProfilePath(const std::wstring& programFolder, int language, int currprofile);
std::wstring MacroFilePath(const std::wstring& programFolder, int language);
std::wstring MacroNamesPath(const std::wstring& programFolder, int language);
// The record that a save of the macro file and the macro name file as one is complete.
std::wstring MacroFilesRecordPath(const std::wstring& programFolder, int language);
