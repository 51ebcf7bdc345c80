// Two files replaced as one: whatever a failure or a kill left behind, the next start finds both
// old or both new, and nothing of the save stays in the folder.
#include "store/file_pair.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/text_codec.h"
#include "store/store_file.h"
#include "support/temp_folder.h"

namespace {

class FilePairTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir.Write("a.json", "old a");
        dir.Write("b.ini", "old b");
    }
    FilePair Pair() const { return {Path("a.json"), Path("b.ini"), Path("pair.commit")}; }
    std::wstring Path(const std::string& name) const { return JoinPath(dir.Wide(), Utf8ToWide(name)); }
    std::string Both() const { return dir.Read("a.json") + "|" + dir.Read("b.ini"); }

    TempFolder dir;
};

TEST_F(FilePairTest, ASaveReplacesBothAndLeavesNothingElse) {
    ASSERT_TRUE(WriteFilePair(Pair(), "new a", "new b"));
    EXPECT_EQ(Both(), "new a|new b");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"a.json", "b.ini"}));
}

// The second file cannot be written (something else is in the way of its new file): the first,
// written already, is not put in place either.
TEST_F(FilePairTest, WhenTheSecondFileCannotBeWrittenBothStayOld) {
    dir.MakeFolder("b.ini.saving-pair/in-the-way");
    EXPECT_FALSE(WriteFilePair(Pair(), "new a", "new b"));
    EXPECT_EQ(Both(), "old a|old b");
    EXPECT_FALSE(dir.Exists("a.json.saving-pair"));
    EXPECT_FALSE(dir.Exists("pair.commit"));
}

// The folder as a kill at each step of a save leaves it; the next start finishes the pair when its
// record says both new files were complete, and undoes it otherwise.
TEST_F(FilePairTest, TheNextStartFinishesOrUndoesWhatAKillLeft) {
    struct Step {
        const char* after;
        std::vector<std::pair<std::string, std::string>> files;  // written over the old pair
        const char* expected;
    };
    const Step steps[] = {
        {"the first new file", {{"a.json.saving-pair", "new a"}}, "old a|old b"},
        {"both new files", {{"a.json.saving-pair", "new a"}, {"b.ini.saving-pair", "new b"}}, "old a|old b"},
        {"the old files kept",
         {{"a.json.saving-pair", "new a"}, {"b.ini.saving-pair", "new b"}, {"a.json.previous", "old a"},
          {"b.ini.previous", "old b"}},
         "old a|old b"},
        {"a record half written",
         {{"a.json.saving-pair", "new a"}, {"b.ini.saving-pair", "new b"}, {"pair.commit.saving", "both"}},
         "old a|old b"},
        {"the record",
         {{"a.json.saving-pair", "new a"}, {"b.ini.saving-pair", "new b"}, {"a.json.previous", "old a"},
          {"b.ini.previous", "old b"}, {"pair.commit", "both"}},
         "new a|new b"},
        {"the first file moved",
         {{"a.json", "new a"}, {"b.ini.saving-pair", "new b"}, {"a.json.previous", "old a"},
          {"b.ini.previous", "old b"}, {"pair.commit", "both"}},
         "new a|new b"},
        {"both moved", {{"a.json", "new a"}, {"b.ini", "new b"}, {"b.ini.previous", "old b"}, {"pair.commit", "both"}},
         "new a|new b"},
        {"a failed move, record removed, first put back",
         {{"a.json", "old a"}, {"b.ini.saving-pair", "new b"}, {"b.ini.previous", "old b"}},
         "old a|old b"},
        {"a failed move, record removed",
         {{"a.json", "new a"}, {"a.json.previous", "old a"}, {"b.ini.saving-pair", "new b"}}, "old a|old b"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.after);
        SetUp();
        for (const auto& [name, bytes] : step.files) dir.Write(name, bytes);
        FinishFilePair(Pair());
        EXPECT_EQ(Both(), step.expected);
        EXPECT_EQ(dir.List(), (std::vector<std::string>{"a.json", "b.ini"}));
        for (const char* name : {"a.json.saving-pair", "b.ini.saving-pair", "a.json.previous", "b.ini.previous",
                                 "pair.commit", "pair.commit.saving"})
            RemoveFile(Path(name));
    }
}

// Another program holds a file (a directory with an entry stands in for it: no move replaces it).
// A pause that frees it at a given refused attempt, or never (0).
struct Holder {
    const TempFolder& dir;
    std::string held;
    int freeAt = 0;
    std::vector<int> pauses;

    void Hold() { dir.MakeFolder(held + "/open-handle"); }
    RefusedReplacePause Pause() {
        return [this](int attempt) {
            pauses.push_back(attempt);
            if (attempt == freeAt) std::filesystem::remove_all(dir.Path(held));
        };
    }
};

TEST(StoreFileReplace, ARefusedReplaceIsTriedAgainForAShortWhile) {
    for (int freeAt : {0, 1, kReplaceAttempts - 1}) {
        SCOPED_TRACE("freed after attempt " + std::to_string(freeAt));
        TempFolder dir;
        Holder holder{dir, "profile.ini", freeAt, {}};
        holder.Hold();
        const RefusedReplacePause before = SetRefusedReplacePause(holder.Pause());
        const bool written = WriteFileAtomically(JoinPath(dir.Wide(), L"profile.ini"), "new");
        SetRefusedReplacePause(before);
        EXPECT_EQ(written, freeAt != 0);
        EXPECT_EQ(holder.pauses.size(), static_cast<size_t>(freeAt != 0 ? freeAt : kReplaceAttempts - 1));
        if (written) EXPECT_EQ(dir.Read("profile.ini"), "new");
        else EXPECT_TRUE(dir.Exists("profile.ini/open-handle"));  // the holder's file, as it was
        EXPECT_FALSE(dir.Exists("profile.ini.saving"));
    }
}

// A save whose first file was moved in and could not be put back: its old copy is the last good
// one. It stays aside (and is what a reader takes), no later save replaces it, and once the file
// is free the old pair comes back and saving goes on.
TEST_F(FilePairTest, AnOldFileThatCannotBePutBackIsNeverDeleted) {
    RemoveFile(Path("a.json"));
    dir.Write("a.json.previous", "old a");
    Holder holder{dir, "a.json", 0, {}};
    holder.Hold();
    const RefusedReplacePause before = SetRefusedReplacePause(holder.Pause());

    EXPECT_FALSE(FinishFilePair(Pair()));
    EXPECT_EQ(dir.Read("a.json.previous"), "old a");
    EXPECT_EQ(FilePairFileToRead(Path("a.json")), Path("a.json.previous"));
    EXPECT_FALSE(WriteFilePair(Pair(), "new a", "new b"));
    EXPECT_EQ(dir.Read("a.json.previous"), "old a");
    EXPECT_EQ(dir.Read("b.ini"), "old b");

    holder.freeAt = 2;
    EXPECT_TRUE(WriteFilePair(Pair(), "new a", "new b"));
    SetRefusedReplacePause(before);
    EXPECT_EQ(Both(), "new a|new b");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"a.json", "b.ini"}));
    EXPECT_EQ(FilePairFileToRead(Path("a.json")), Path("a.json"));
}

}  // namespace
