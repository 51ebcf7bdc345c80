// Profiles out to a file and back: every rule a file brought in is held to, as a table of files
// and the fault each must be refused for; a refused file changes nothing; keys a file lacks keep
// the replaced profile's values; an exported profile comes back the same.
#include <gtest/gtest.h>

#include "model/text_codec.h"
#include "store/profile_store.h"
#include "store/profile_transfer.h"
#include "support/temp_folder.h"

namespace {

// Builds the profile every import in this file replaces. Each button k gets the label "Button
// k+1", function index k, fire time 1 and cycle 9999. There are five DPI levels from 400 to 4800,
// key response 8, report-rate choice 2, and all three sensors are on. Several refusal cases depend
// on these values, which a file does not repeat.
ProfileSettings Base() {
    ProfileSettings p;
    for (int k = 0; k < kButtonCount; ++k) {
        p.KeyText[k] = L"Button " + std::to_wstring(k + 1);
        p.FuncIndex[k] = k;
        p.Firetime[k] = 1;
        p.Firecycle[k] = 9999;
    }
    // Five values fill the whole table, so DPINum 5 makes every level count; a file that lowers
    // DPINum leaves the later values in place.
    const int dpi[5] = {400, 800, 1600, 3200, 4800};
    std::copy(dpi, dpi + 5, p.DPIValue);
    p.DPINum = 5;
    p.keyreply = 8;
    p.reportRateChoice = 2;
    p.sensor1 = p.sensor2 = p.sensor3 = 1;
    return p;
}

// One refused input: the text handed to the reader and the start of the error it must produce.
struct BadFile {
    const char* text;
    const char* fault;  // the error after "file.ini, "
};

TEST(ProfileImportRules, EveryBadValueNamesItsLineKeyAndRule) {
    const BadFile cases[] = {
        {"[DPI]\nDPI1Value=-1\n", "line 2, DPI1Value: a whole number from 0 to 26000"},
        {"[DPI]\nDPI5Value=26001\n", "line 2, DPI5Value: a whole number from 0 to 26000"},
        {"[DPI]\nDPI2Value=800x\n", "line 2, DPI2Value: a whole number from 0 to 26000"},
        {"[DPI]\nDPINum=6\n", "line 2, DPINum: a whole number from 1 to 5"},
        {"[DPI]\nDPINum=\n", "line 2, DPINum: a whole number from 1 to 5"},
        {"[reportRate]\nreportRateChoice=3\n", "line 2, reportRateChoice: a whole number from 0 to 2"},
        {"[KeyFunc]\nkeyreply=21\n", "line 2, keyreply: a whole number from 0 to 20"},
        {"[KeyFunc]\nkey3FuncType=5\n", "line 2, key3FuncType: a function type: 0, 1, 2, 3, 4, 6, 7 or 8"},
        {"[KeyFunc]\nkey2FuncType=1\nkey2FuncIndex=8\n", "line 3, key2FuncIndex: an index from 0 to 7 for function type 1"},
        // The index a file leaves alone must fit the type it brings (button 7 keeps index 6).
        {"[KeyFunc]\nkey7FuncType=4\n", "line 2, key7FuncIndex: an index from 0 to 2 for function type 4"},
        {"[KeyFunc]\nkey1FuncType=2\nkey1FuncIndex=-1\nkey1MacroNo=short\n",
         "line 4, key1MacroNo: a macro identity of 20 characters of 0-9, A-Z, a-z"},
        {"[KeyFunc]\nkey1FuncType=2\nkey1FuncIndex=-1\n", "line 2, key1MacroNo: a macro identity of 20 characters"},
        {"[KeyFunc]\nkey4MacroNo=ABCDEFGHIJKLMNOPQRS!\n", "line 2, key4MacroNo: a macro identity of 20 characters"},
        {"[lift]\nliftvalue=2\n", "line 2, liftvalue: a whole number from 0 to 1"},
        {"[lift]\nsensor3=-1\n", "line 2, sensor3: a whole number from 0 to 1"},
        {"[lift]\nsensor4=1\n", "line 2, sensor4: not a key of a profile's [lift] section"},
        {"[DPI]\nliftvalue=1\n", "line 2, liftvalue: not a key of a profile's [DPI] section"},
        {"[Window]\nx=1\n", "line 1, Window: not a section of a profile"},
        {"DPINum=3\n", "line 1, DPINum: a key outside any section"},
        {"[DPI]\nDPINum=3\nDPINum=4\n", "line 3, DPINum: given twice (first on line 2)"},
        {"[DPI]\nthis is no key\n", "line 2: not a key=value line"},
        {"[DPI\nDPINum=3\n", "line 1: a section header must end in \"]\""},
        {"; fine\n\n[lift]\nliftvalue=1\n[DPI]\nDPI3Value=26100\n", "line 6, DPI3Value:"},
        {"[KeyFunc]\nkey1=\"01234567890123456789012345678901234567890123456789\"\n",
         "line 2, key1: a text of at most 49 characters"},
    };
    // Each case is read against a fresh Base(), so a case that names no function index is judged
    // against the index Base() gave that button.
    for (const BadFile& c : cases) {
        // The second argument is only the name put at the front of the error; the third is the
        // profile whose values fill every key the text lacks.
        const ProfileFileCheck check = ReadProfileFile(c.text, L"file.ini", Base());
        EXPECT_FALSE(check.profile) << c.text;
        const std::string error = WideToUtf8(check.error);
        // An rfind at position 0 returns 0 only when the error begins with "file.ini, " plus the
        // fault, so each fault is checked as a prefix, never as a substring.
        EXPECT_EQ(error.rfind(std::string("file.ini, ") + c.fault, 0), 0u) << c.text << " -> " << error;
    }
}

TEST(ProfileImportRules, GoodFilesOverwriteOnlyTheKeysTheyHold) {
    // The file must be accepted despite a UTF-8 byte-order mark, CRLF line ends, a comment, a
    // lowercase section and key name, spaces around "=", a quoted number, an [App] section and a
    // last line with no line end. The value 26000 also shows that the DPI upper bound is
    // inclusive.
    const std::string file =
        "\xEF\xBB\xBF; a profile from a friend\r\n[dpi]\r\ndpi2value = 26000\r\nDPINum=\"3\"\r\n[KeyFunc]\r\n"
        "key2=Volume up\r\nkey2FuncType=1\r\nkey2FuncIndex=0\r\nkey5FuncType=2\r\nkey5FuncIndex=-1\r\n"
        "key5MacroNo=Abc0123456789xyzABCD\r\n[App]\r\nRUN=1\r\n[lift]\r\nsensor2=0";
    const ProfileFileCheck check = ReadProfileFile(file, L"friend.ini", Base());
    // This is an ASSERT because the line that takes *check.profile must not run when the file is
    // refused.
    ASSERT_TRUE(check.profile) << WideToUtf8(check.error);
    // The expected profile is Base() with only the file's keys applied, so any other difference
    // would come from the reader.
    ProfileSettings expected = Base();
    expected.DPIValue[1] = 26000;
    expected.DPINum = 3;
    expected.KeyText[1] = L"Volume up";
    expected.FuncType[1] = 1;
    expected.FuncIndex[1] = 0;
    expected.FuncType[4] = 2;
    expected.FuncIndex[4] = -1;
    expected.MacroNo[4] = L"Abc0123456789xyzABCD";
    expected.sensor2 = 0;
    const ProfileSettings& got = *check.profile;
    // The whole table is compared: index 1 is 26000 and the other four values come from Base().
    EXPECT_TRUE(std::equal(got.DPIValue, got.DPIValue + 5, expected.DPIValue));
    EXPECT_EQ(got.DPINum, 3);
    EXPECT_EQ(got.KeyText[1], expected.KeyText[1]);
    EXPECT_EQ(got.KeyText[0], L"Button 1");  // not in the file: kept
    EXPECT_EQ(got.FuncType[1], 1);
    EXPECT_EQ(got.FuncIndex[1], 0);
    EXPECT_EQ(got.MacroNo[4], expected.MacroNo[4]);
    EXPECT_EQ(got.sensor2, 0);
    // sensor1 and keyreply are not in the file, so they keep the values Base() gave them.
    EXPECT_EQ(got.sensor1, 1);
    EXPECT_EQ(got.keyreply, 8);
}

TEST(ProfileTransfer, ExportThenImportComesBackTheSameAndABadFileChangesNothing) {
    TempFolder folder;
    // Index 0 is stored as Profile1.ini and index 2 as Profile3.ini in this language's folder,
    // which the later reads of those paths rely on.
    folder.Write("Profile_en/Profile1.ini", "");  // the language's folder, as shipped
    ProfileSettings first = Base();
    first.DPIValue[3] = 12300;
    // A non-ASCII label checks that wide text survives both the export and the import.
    first.KeyText[2] = L"中键";
    ASSERT_TRUE(SaveProfileSettings(folder.Wide(), 1, 0, first));
    const std::wstring out = folder.Wide() + L"/out.ini";
    ASSERT_TRUE(ExportProfile(folder.Wide(), 1, 0, out).done);

    // Profile 3 is first set back to plain Base(). Equal files at the next check therefore prove
    // that the import carried over DPIValue[3] and KeyText[2].
    ASSERT_TRUE(SaveProfileSettings(folder.Wide(), 1, 2, Base()));
    const ProfileTransferOutcome in = ImportProfile(folder.Wide(), 1, 2, out);
    ASSERT_TRUE(in.done) << WideToUtf8(in.error);
    // The two stored files are compared byte for byte, not setting by setting.
    EXPECT_EQ(folder.Read("Profile_en/Profile3.ini"), folder.Read("Profile_en/Profile1.ini"));

    const std::string before = folder.Read("Profile_en/Profile3.ini");
    folder.Write("bad.ini", "[DPI]\nDPI1Value=500\nDPI2Value=-100\n");
    const ProfileTransferOutcome bad = ImportProfile(folder.Wide(), 1, 2, folder.Wide() + L"/bad.ini");
    EXPECT_FALSE(bad.done);
    EXPECT_NE(WideToUtf8(bad.error).find("bad.ini, line 3, DPI2Value"), std::string::npos);
    EXPECT_EQ(folder.Read("Profile_en/Profile3.ini"), before);

    // A file that cannot be opened gives an error with the file name and no line number.
    const ProfileTransferOutcome missing = ImportProfile(folder.Wide(), 1, 2, folder.Wide() + L"/none.ini");
    EXPECT_FALSE(missing.done);
    EXPECT_NE(WideToUtf8(missing.error).find("none.ini: cannot be read"), std::string::npos);
}

// Files that hold no profile at all: not text (UTF-16 without its byte-order mark, a NUL, an
// image), or text without a single key of a profile. Each is refused as such and the profile on
// disk stays as it was.
TEST(ProfileTransfer, AFileThatHoldsNoProfileIsRefusedAndChangesNothing) {
    // The length is passed explicitly so that the embedded NUL bytes are kept instead of ending
    // the literal.
    const std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89", 33);
    std::string utf16;
    // Following each ASCII byte with a zero byte gives UTF-16 little-endian text with no
    // byte-order mark.
    for (char c : std::string("[DPI]\r\nDPI1Value=500\r\n")) utf16 += std::string{c, '\0'};
    const struct {
        const char* what;
        std::string bytes;
        const char* fault;
    } cases[] = {
        {"UTF-16 without a byte-order mark", utf16, "not a text file"},
        {"a NUL in a text", std::string("[DPI]\nDPI1Value=500\0\n", 22), "not a text file"},
        {"an image", png, "not a text file"},
        {"an empty file", "", "holds no key of a profile"},
        {"comments only", "; nothing here\r\n\r\n# nor here\r\n", "holds no key of a profile"},
        {"an older tool's section only", "[App]\nRUN=1\n", "holds no key of a profile"},
    };
    TempFolder folder;
    folder.Write("Profile_en/Profile1.ini", "");
    ASSERT_TRUE(SaveProfileSettings(folder.Wide(), 1, 0, Base()));
    const std::string before = folder.Read("Profile_en/Profile1.ini");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same in.ini is overwritten for every case, and each case imports into profile index
        // 0.
        folder.Write("in.ini", c.bytes);
        const ProfileTransferOutcome outcome = ImportProfile(folder.Wide(), 1, 0, folder.Wide() + L"/in.ini");
        EXPECT_FALSE(outcome.done);
        const std::string error = WideToUtf8(outcome.error);
        // File-level faults name the file followed by ": ", not by a line.
        EXPECT_NE(error.find("in.ini: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.fault), std::string::npos) << error;
        // The snapshot is taken once, so every refused case must leave Profile1.ini exactly as it
        // was saved.
        EXPECT_EQ(folder.Read("Profile_en/Profile1.ini"), before);
    }
}

// The profile shown as "Standard" keeps its buttons and key response, whatever a file brings; the
// rest of the file comes in, and a fault among its button keys still refuses the whole file.
TEST(ProfileTransfer, TheLockedProfileTakesEverythingButItsButtons) {
    TempFolder folder;
    folder.Write("Profile_en/Profile1.ini", "");
    const std::string file =
        "[KeyFunc]\nkey1=Volume up\nkey1FuncType=1\nkey1FuncIndex=0\nkey3Firecycle=5\nkeyreply=3\n"
        "[DPI]\nDPI1Value=1650\n[Light]\nLightMode=2\n";
    folder.Write("in.ini", file);
    // The locked profile and profile index 0 take the same file, and each is reset to Base()
    // first, so the only difference is the lock.
    for (int index : {kLockedProfile, 0}) {
        SCOPED_TRACE("profile " + std::to_string(index + 1));
        ASSERT_TRUE(SaveProfileSettings(folder.Wide(), 1, index, Base()));
        const ProfileTransferOutcome outcome = ImportProfile(folder.Wide(), 1, index, folder.Wide() + L"/in.ini");
        ASSERT_TRUE(outcome.done) << WideToUtf8(outcome.error);
        // keptLockedKeys is expected to be set only when the import kept the locked profile's
        // buttons and key response.
        EXPECT_EQ(outcome.keptLockedKeys, index == kLockedProfile);

        // This is what the file makes of Base() with no lock, used as the source of the DPI and
        // light values for both profiles.
        const ProfileSettings read = *ReadProfileFile(file, L"in.ini", Base()).profile;
        // For the locked profile, buttons and key response must stay as in Base(). For the other
        // profile, they must match the file.
        ProfileSettings expected = index == kLockedProfile ? Base() : read;
        const ProfileSettings got = LoadProfileSettings(folder.Wide(), 1, index);
        for (int k = 0; k < kButtonCount; ++k) {
            EXPECT_EQ(got.KeyText[k], expected.KeyText[k]);
            EXPECT_EQ(got.FuncType[k], expected.FuncType[k]);
            EXPECT_EQ(got.FuncIndex[k], expected.FuncIndex[k]);
            EXPECT_EQ(got.Firecycle[k], expected.Firecycle[k]);
        }
        EXPECT_EQ(got.keyreply, expected.keyreply);
        // DPI1Value and LightMode come in for both profiles.
        EXPECT_EQ(got.DPIValue[0], read.DPIValue[0]);
        EXPECT_EQ(got.LightMode, read.LightMode);
    }

    ASSERT_TRUE(SaveProfileSettings(folder.Wide(), 1, kLockedProfile, Base()));
    // Profile5.ini is the locked profile's file, following the same index+1 naming.
    const std::string before = folder.Read("Profile_en/Profile5.ini");
    // key2FuncType=5 is a type the rules refuse. The locked profile would not take the button keys
    // anyway, yet the whole file must still be refused.
    folder.Write("bad.ini", "[KeyFunc]\nkey2FuncType=5\n[DPI]\nDPI1Value=1650\n");
    EXPECT_FALSE(ImportProfile(folder.Wide(), 1, kLockedProfile, folder.Wide() + L"/bad.ini").done);
    EXPECT_EQ(folder.Read("Profile_en/Profile5.ini"), before);
}

}  // namespace
