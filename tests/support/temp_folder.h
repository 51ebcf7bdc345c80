/*
 * Each folder gets a unique name under the system temp directory, built from a steady-clock stamp
 * and a process-wide counter, and is created at construction and removed with everything in it at
 * destruction. Every helper takes a path relative to that root, so tests name files the way the
 * program stores them. Write creates any missing parent folders first, and Read and List return
 * bytes and names exactly as found on disk.
 */
#pragma once
// A fresh empty folder for one test, removed afterwards, with helpers to put and read files in it.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/text_codec.h"

class TempFolder {
public:
    TempFolder() {
        // Shared by every instance: two folders made in the same clock tick still differ by the
        // counter, and the atomic keeps increments from parallel threads apart.
        static std::atomic<int> counter{0};
        const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
        root_ = std::filesystem::temp_directory_path() /
                ("velmora-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
    }
    ~TempFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    // No copies, so two objects never both remove the same folder.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    // The folder as the store takes it.
    std::wstring Wide() const {
#ifdef _WIN32
        return root_.wstring();
#else
        // The narrow path is taken as UTF-8 and widened, so the store sees the same folder as on
        // Windows.
        return Utf8ToWide(root_.string());
#endif
    }
    std::filesystem::path Path(const std::string& relative = {}) const {
        return relative.empty() ? root_ : root_ / relative;
    }

    void MakeFolder(const std::string& relative) const { std::filesystem::create_directories(root_ / relative); }
    void Write(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path file = root_ / relative;
        // Writing "Profile_en/Profile4.ini" therefore needs no MakeFolder call first.
        std::filesystem::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out << bytes;
    }
    std::string Read(const std::string& relative) const {
        std::ifstream in(root_ / relative, std::ios::binary);
        // A missing file leaves the stream failed, so this returns an empty string rather than
        // throwing.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    bool Exists(const std::string& relative) const { return std::filesystem::exists(root_ / relative); }
    // Names of the entries of a folder, sorted.
    std::vector<std::string> List(const std::string& relative = {}) const {
        std::vector<std::string> names;
        // Throws when the folder is missing; names are sorted because directory iteration order is
        // unspecified.
        for (const auto& entry : std::filesystem::directory_iterator(Path(relative)))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path root_;
};
