// The product's registration with Windows and the shared-file counts, on the real registry.
#include <gtest/gtest.h>
#include <windows.h>
#include <shlwapi.h>

#include <cstdio>
#include <cstring>

#include "RegOp.h"
#include "SysInfo.h"

using namespace installer;

namespace {

// Prefix used to build the full paths the registration functions are expected to return.
const char kMachine[] = "HKEY_LOCAL_MACHINE\\";
const char kCurrentVersion[] = "Software\\Microsoft\\Windows\\CurrentVersion";
const char kProduct[] = "Korvan Registration Test";

// For example, Sub("SharedDLLs") gives "Software\Microsoft\Windows\CurrentVersion\SharedDLLs".
std::string Sub(const std::string& tail) { return std::string(kCurrentVersion) + "\\" + tail; }

// Returns whether the value exists. type and bytes are filled from the query, and bytes keeps the
// reported size, including a string's terminating zero.
bool ReadMachine(const std::string& subKey, const std::string& name, DWORD& type,
                 std::string& bytes) {
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, subKey.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    char buffer[1024] = {};
    DWORD size = sizeof buffer;
    bool found = RegQueryValueExA(key, name.c_str(), nullptr, &type,
                                  reinterpret_cast<BYTE*>(buffer), &size) == ERROR_SUCCESS;
    bytes.assign(buffer, size);
    RegCloseKey(key);
    return found;
}

// Cuts the text at its first zero. It answers "<missing>" for an absent value or one of another
// type, so an empty string can be told apart from no value at all.
std::string MachineText(const std::string& subKey, const std::string& name) {
    DWORD type = 0;
    std::string bytes;
    return ReadMachine(subKey, name, type, bytes) && type == REG_SZ ? std::string(bytes.c_str())
                                                                    : "<missing>";
}

// Copies sizeof(T) bytes starting at offset through memcpy, so the offset needs no alignment. The
// caller must keep offset plus size within bytes.
template <typename T>
T At(const std::string& bytes, size_t offset) {
    T value{};
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return value;
}

class RegRegisterTest : public ::testing::Test {
protected:
    // Clears the faked OS version first so later tests see the real one. It then deletes every key
    // a test here may write. For SharedDLLs only this test's value is removed, because that key
    // holds counts for every program on the machine.
    void TearDown() override {
        SetOsVersionForTest(nullptr);
        SHDeleteKeyA(HKEY_LOCAL_MACHINE, Sub("UnInstall\\" + std::string(kProduct)).c_str());
        SHDeleteKeyA(HKEY_LOCAL_MACHINE,
                     Sub("App Management\\ARPCache\\" + std::string(kProduct)).c_str());
        SHDeleteKeyA(HKEY_LOCAL_MACHINE, Sub("App Paths\\korvantest.exe").c_str());
        SHDeleteKeyA(HKEY_LOCAL_MACHINE, "Software\\KorvanTestCompany");
        HKEY shared = nullptr;
        if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, Sub("SharedDLLs").c_str(), 0, KEY_WRITE, &shared) ==
            ERROR_SUCCESS) {
            RegDeleteValueA(shared, kSharedFile);
            RegCloseKey(shared);
        }
    }
    // Fakes the OS version so the XP rule for the ARP cache can be driven both ways; TearDown
    // restores the real version with nullptr.
    void SetOs(unsigned platform, unsigned major, unsigned minor) {
        OsVersionInfo version;
        version.platform = platform;
        version.major = major;
        version.minor = minor;
        SetOsVersionForTest(&version);
    }
    // Used only as a value name under SharedDLLs; no such file has to exist.
    static constexpr const char* kSharedFile = "C:\\KorvanTest\\shared.dll";
};

// A DWORD value of the machine's registry; -1 when it is missing or of another type.
long long MachineInteger(const std::string& subKey, const std::string& name) {
    DWORD type = 0;
    std::string bytes;
    if (!ReadMachine(subKey, name, type, bytes) || type != REG_DWORD || bytes.size() != 4)
        return -1;
    // The result is long long, so the -1 for a missing value can never equal a stored 32-bit
    // count.
    return At<uint32_t>(bytes, 0);
}

// The local date as yyyymmdd.
std::string Today() {
    SYSTEMTIME now = {};
    GetLocalTime(&now);
    char text[16] = {};
    snprintf(text, sizeof text, "%04u%02u%02u", now.wYear, now.wMonth, now.wDay);
    return text;
}

// Builds an entry with every field set. Tests clear single fields to probe the defaults and the
// refusals.
TUninstallEntry Entry(const std::string& uninstaller) {
    TUninstallEntry entry;
    entry.displayName = kProduct;
    entry.uninstaller = uninstaller;
    entry.version = "1.01";
    entry.publisher = "Tarsel";
    entry.displayIcon = "C:\\Korvan\\KorvanConfig.exe";
    entry.installLocation = "C:\\Korvan";
    entry.aboutUrl = "https://www.korvan.com";
    entry.installDate = "20260412";
    return entry;
}

TEST_F(RegRegisterTest, UninstallEntry) {
    std::string path = RegisterUninstall(Entry("C:\\Korvan\\UnInstall.exe"));
    std::string key = Sub("UnInstall\\" + std::string(kProduct));
    // RegisterUninstall returns the full path of the key it wrote, root included.
    EXPECT_EQ(path, kMachine + key);
    const struct {
        const char* name;
        const char* text;
    } texts[] = {
        {"DisplayName", kProduct},
        {"UnInstallString", "C:\\Korvan\\UnInstall.exe"},
        {"QuietUninstallString", "\"C:\\Korvan\\UnInstall.exe\" /S"},
        {"DisplayVersion", "1.01"},
        {"Publisher", "Tarsel"},
        {"DisplayIcon", "C:\\Korvan\\KorvanConfig.exe"},
        {"InstallLocation", "C:\\Korvan"},
        {"URLInfoAbout", "https://www.korvan.com"},
        {"InstallDate", "20260412"},
    };
    // Every text field is stored as REG_SZ. The quiet command is the quoted uninstaller followed
    // by " /S".
    for (const auto& value : texts)
        EXPECT_EQ(MachineText(key, value.name), value.text) << value.name;
    // NoModify and NoRepair are written as DWORD 1.
    EXPECT_EQ(MachineInteger(key, "NoModify"), 1);
    EXPECT_EQ(MachineInteger(key, "NoRepair"), 1);
    // Only known once the files are in place.
    EXPECT_EQ(MachineInteger(key, "EstimatedSize"), -1);
    // Reads back the stored command, or returns the fallback text when the product has no entry.
    EXPECT_EQ(UninstallStringOf(kProduct, "none"), "C:\\Korvan\\UnInstall.exe");
    EXPECT_EQ(UninstallStringOf("Korvan Not Registered", "none"), "none");

    TUninstallEntry nameless = Entry("C:\\x.exe");
    nameless.displayName = "";
    // An empty display name or an empty uninstaller makes registration return "" and write
    // nothing. The check below shows that not even DisplayName was created.
    EXPECT_EQ(RegisterUninstall(nameless), "");
    TUninstallEntry noCommand = Entry("");
    noCommand.displayName = "Korvan Empty Command";
    EXPECT_EQ(RegisterUninstall(noCommand), "");
    EXPECT_EQ(MachineText(Sub("UnInstall\\Korvan Empty Command"), "DisplayName"), "<missing>");
}

// Without an icon, an address or a date: the uninstaller's icon, no address, today's date.
TEST_F(RegRegisterTest, UninstallEntryDefaults) {
    TUninstallEntry entry = Entry("C:\\Program Files\\Korvan\\UnInstall.exe");
    entry.displayIcon = "";
    entry.aboutUrl = "";
    entry.installDate = "";
    // Taking the date before and after the call lets the test pass when it runs across midnight.
    const std::string before = Today();
    ASSERT_FALSE(RegisterUninstall(entry).empty());
    const std::string after = Today();
    const std::string key = Sub("UnInstall\\" + std::string(kProduct));
    // Without an icon, the uninstaller's own path is stored as DisplayIcon.
    EXPECT_EQ(MachineText(key, "DisplayIcon"), "C:\\Program Files\\Korvan\\UnInstall.exe");
    EXPECT_EQ(MachineText(key, "URLInfoAbout"), "<missing>");
    const std::string date = MachineText(key, "InstallDate");
    EXPECT_TRUE(date == before || date == after) << date;
}

// The size comes after the files are placed, and only onto an entry that is there.
TEST_F(RegRegisterTest, EstimatedSizeGoesOnTheExistingEntryOnly) {
    const std::string key = Sub("UnInstall\\" + std::string(kProduct));
    // Before registration, setting the size fails and must not create the entry; the next two
    // checks confirm neither DisplayName nor EstimatedSize appeared.
    EXPECT_FALSE(SetUninstallEntrySize(kProduct, 12));
    EXPECT_EQ(MachineText(key, "DisplayName"), "<missing>");
    DWORD type = 0;
    std::string bytes;
    EXPECT_FALSE(ReadMachine(key, "EstimatedSize", type, bytes));

    ASSERT_FALSE(RegisterUninstall(Entry("C:\\Korvan\\UnInstall.exe")).empty());
    // Once the entry exists, the size is stored as DWORD 3456.
    EXPECT_TRUE(SetUninstallEntrySize(kProduct, 3456));
    EXPECT_EQ(MachineInteger(key, "EstimatedSize"), 3456);
    EXPECT_FALSE(SetUninstallEntrySize("", 1));
}

// A path with a blank is stored quoted, so Windows cannot start "C:\Program.exe" in its place;
// the quiet command is always quoted.
TEST_F(RegRegisterTest, UninstallCommandWithABlankIsQuoted) {
    struct Case {
        const char* command;
        const char* stored;
        const char* quiet;
        const char* path;
    } cases[] = {
        {"C:\\Program Files\\Korvan\\UnInstall.exe", "\"C:\\Program Files\\Korvan\\UnInstall.exe\"",
         "\"C:\\Program Files\\Korvan\\UnInstall.exe\" /S", "C:\\Program Files\\Korvan\\UnInstall.exe"},
        {"\"C:\\Program Files\\Korvan\\UnInstall.exe\"",
         "\"C:\\Program Files\\Korvan\\UnInstall.exe\"",
         "\"C:\\Program Files\\Korvan\\UnInstall.exe\" /S", "C:\\Program Files\\Korvan\\UnInstall.exe"},
        {"C:\\Korvan\\UnInstall_B7.exe", "C:\\Korvan\\UnInstall_B7.exe",
         "\"C:\\Korvan\\UnInstall_B7.exe\" /S", "C:\\Korvan\\UnInstall_B7.exe"},
    };
    const std::string key = Sub("UnInstall\\" + std::string(kProduct));
    // Each case registers over the same key and overwrites the previous values. A command with a
    // blank is quoted, one already quoted is not quoted again, and one without blanks stays bare.
    // UninstallStringOf gives the path back without quotes.
    for (const Case& c : cases) {
        ASSERT_EQ(RegisterUninstall(Entry(c.command)), kMachine + key) << c.command;
        EXPECT_EQ(MachineText(key, "UnInstallString"), c.stored) << c.command;
        EXPECT_EQ(MachineText(key, "QuietUninstallString"), c.quiet) << c.command;
        EXPECT_EQ(UninstallStringOf(kProduct, "none"), c.path) << c.command;
    }
}

TEST_F(RegRegisterTest, ArpCacheRecordLayout) {
    // Checks the fixed 552-byte layout. It holds the record size 552 at offset 0 and 1 at 4, then
    // the 8-byte size at 8 and the 8-byte time at 16. Next comes 5 at 24, followed by the UTF-16
    // path from 28.
    std::string record = ArpCacheRecord("C:\\Korvan\\KorvanConfig.exe", 3 * 1024 * 1024LL,
                                        0x0123456789ABCDEFULL);
    ASSERT_EQ(record.size(), 552u);
    EXPECT_EQ(At<uint32_t>(record, 0), 552u);
    EXPECT_EQ(At<uint32_t>(record, 4), 1u);
    EXPECT_EQ(At<int64_t>(record, 8), 3 * 1024 * 1024LL);
    EXPECT_EQ(At<uint64_t>(record, 16), 0x0123456789ABCDEFULL);
    EXPECT_EQ(At<uint32_t>(record, 24), 5u);
    std::wstring path(reinterpret_cast<const wchar_t*>(record.data() + 28));
    EXPECT_EQ(path, L"C:\\Korvan\\KorvanConfig.exe");
    // The 26-character path ends at byte 28 + 52 = 80, and every byte from there to 552 must be
    // zero.
    EXPECT_EQ(record.find_first_not_of('\0', 28 + 2 * path.size()), std::string::npos);
}

TEST_F(RegRegisterTest, ArpCacheRecordCutsLongPathsToFit) {
    // The path has 3 + 400 + 4 = 407 characters, but bytes 28 to 552 hold only 262 UTF-16 units.
    // Unit 260, at byte 548, is still 'a', and the last unit, at 550, is zero, so the cut path
    // stays terminated.
    std::string longPath = "C:\\" + std::string(400, 'a') + ".exe";
    std::string record = ArpCacheRecord(longPath, 1, 0);
    ASSERT_EQ(record.size(), 552u);
    EXPECT_EQ(At<uint16_t>(record, 28 + 2 * 260), 'a');
    EXPECT_EQ(At<uint16_t>(record, 550), 0);
}

TEST_F(RegRegisterTest, ArpCacheIsWrittenOnXpWithTheCurrentTime) {
    // Fakes NT 5.1, the version the XP rule accepts.
    SetOs(OsVersionInfo::kWinNT, 5, 1);
    FILETIME before = {};
    GetSystemTimeAsFileTime(&before);
    std::string path = WriteArpCache(kProduct, "C:\\Korvan\\KorvanConfig.exe", 4096);
    std::string key = Sub("App Management\\ARPCache\\" + std::string(kProduct));
    ASSERT_EQ(path, kMachine + key);

    DWORD type = 0;
    std::string bytes;
    ASSERT_TRUE(ReadMachine(key, "Changed", type, bytes));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    // Changed is written as DWORD 0 next to the binary record.
    EXPECT_EQ(At<uint32_t>(bytes, 0), 0u);
    ASSERT_TRUE(ReadMachine(key, "SlowInfoCache", type, bytes));
    EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
    ASSERT_EQ(bytes.size(), 552u);
    EXPECT_EQ(At<int64_t>(bytes, 8), 4096);
    uint64_t written = At<uint64_t>(bytes, 16);
    // FILETIME counts 100-nanosecond ticks, so the written time must fall between the start and
    // 600 seconds (600 × 10^7 ticks) after it.
    uint64_t start = (static_cast<uint64_t>(before.dwHighDateTime) << 32) | before.dwLowDateTime;
    EXPECT_GE(written, start);
    EXPECT_LT(written - start, 600ULL * 10000000ULL);
}

TEST_F(RegRegisterTest, ArpCacheWritesNothingWhenItDoesNotApply) {
    SetOs(OsVersionInfo::kWinNT, 5, 1);
    // A zero size, an empty executable or an empty product gives "". So do 9x 4.10 and NT 4.0 with
    // valid inputs, and the read below confirms nothing was written.
    EXPECT_EQ(WriteArpCache(kProduct, "C:\\Korvan\\a.exe", 0), "");
    EXPECT_EQ(WriteArpCache(kProduct, "", 10), "");
    EXPECT_EQ(WriteArpCache("", "C:\\Korvan\\a.exe", 10), "");
    SetOs(OsVersionInfo::kWin9x, 4, 10);
    EXPECT_EQ(WriteArpCache(kProduct, "C:\\Korvan\\a.exe", 10), "");
    SetOs(OsVersionInfo::kWinNT, 4, 0);
    EXPECT_EQ(WriteArpCache(kProduct, "C:\\Korvan\\a.exe", 10), "");
    DWORD type = 0;
    std::string bytes;
    EXPECT_FALSE(ReadMachine(Sub("App Management\\ARPCache\\" + std::string(kProduct)),
                             "SlowInfoCache", type, bytes));
}

TEST_F(RegRegisterTest, AppPaths) {
    const struct {
        const char* program;
        const char* directory;
    } cases[] = {{"C:\\korvantest.exe", "C:"}, {"C:\\Program Files\\Korvan\\korvantest.exe",
                                                "C:\\Program Files\\Korvan"}};
    // Both programs share one file name, so the second registration replaces the first under the
    // same key. Lookups ignore case, and the directory is the path without its last backslash and
    // name: "C:\korvantest.exe" gives "C:".
    for (const auto& c : cases) {
        std::string path = RegisterAppPath(c.program);
        EXPECT_EQ(path, kMachine + Sub("App Paths\\korvantest.exe"));
        EXPECT_EQ(AppPathOf("korvantest.exe"), c.program);
        EXPECT_EQ(AppDirOf("KORVANTEST.EXE"), c.directory);
    }
    EXPECT_EQ(RegisterAppPath(""), "");
    EXPECT_EQ(AppPathOf("korvan-not-there.exe"), "");
    EXPECT_EQ(AppDirOf("korvan-not-there.exe"), "");
}

TEST_F(RegRegisterTest, ApplicationAndUserInfoKeys) {
    // The returned key stops at the product, yet a version subkey is created with no default
    // value. An empty product name gives "".
    std::string product = RegisterApplication("KorvanTestCompany", "Config", "1.01");
    EXPECT_EQ(product, std::string(kMachine) + "Software\\KorvanTestCompany\\Config");
    EXPECT_EQ(MachineText("Software\\KorvanTestCompany\\Config\\1.01", ""), "<missing>");
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "Software\\KorvanTestCompany\\Config\\1.01", 0,
                            KEY_READ, &key),
              ERROR_SUCCESS);
    RegCloseKey(key);
    EXPECT_EQ(RegisterApplication("KorvanTestCompany", "", "1"), "");

    // Stray backslashes on the parts are trimmed. Name is written, while the empty company writes
    // no Company value. An empty version makes the call return "".
    std::string info = WriteUserInfo("KorvanTestCompany", "Config\\", "\\1.01\\", "Ann", "");
    EXPECT_EQ(info, std::string(kMachine) + "Software\\KorvanTestCompany\\Config\\1.01");
    EXPECT_EQ(MachineText("Software\\KorvanTestCompany\\Config\\1.01", "Name"), "Ann");
    EXPECT_EQ(MachineText("Software\\KorvanTestCompany\\Config\\1.01", "Company"), "<missing>");
    EXPECT_EQ(WriteUserInfo("KorvanTestCompany", "Config", "", "Ann", "Co"), "");
}

TEST_F(RegRegisterTest, SharedCountsRiseFallAndDisappear) {
    // Releasing a file with no count returns 0 and creates no value.
    EXPECT_EQ(ReleaseSharedDll(kSharedFile), 0);
    DWORD type = 0;
    std::string bytes;
    EXPECT_FALSE(ReadMachine(Sub("SharedDLLs"), kSharedFile, type, bytes));

    // Each add raises the DWORD count by one and each release lowers it. At zero the value is
    // deleted rather than kept as 0.
    EXPECT_EQ(AddSharedDll(kSharedFile), 1);
    EXPECT_EQ(AddSharedDll(kSharedFile), 2);
    ASSERT_TRUE(ReadMachine(Sub("SharedDLLs"), kSharedFile, type, bytes));
    EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
    EXPECT_EQ(At<uint32_t>(bytes, 0), 2u);

    EXPECT_EQ(ReleaseSharedDll(kSharedFile), 1);
    EXPECT_EQ(ReleaseSharedDll(kSharedFile), 0);
    EXPECT_FALSE(ReadMachine(Sub("SharedDLLs"), kSharedFile, type, bytes));
}

TEST_F(RegRegisterTest, ASharedValueThatIsNoCountKeepsTheFile) {
    ASSERT_TRUE(WriteRegValue(kMachine + Sub("SharedDLLs"), kSharedFile, "3", "String"));
    // A count stored as text is not treated as a number. Release reports 1 and leaves the text as
    // it was, so the file would be kept.
    EXPECT_EQ(ReleaseSharedDll(kSharedFile), 1);
    EXPECT_EQ(MachineText(Sub("SharedDLLs"), kSharedFile), "3");
    // Adding replaces it by a proper count.
    EXPECT_EQ(AddSharedDll(kSharedFile), 1);
}

TEST_F(RegRegisterTest, RegisteredOwnerAndOrganization) {
    const struct {
        const char* name;
        std::string (*read)();
    } cases[] = {{"RegisteredOwner", GetRegisteredOwner},
                 {"RegisteredOrganization", GetRegisteredOrganization}};
    // Each case saves the machine's original value and overwrites it. It reads the new one back
    // through the getter, then restores the original type and bytes, or deletes the value if there
    // was none.
    for (const auto& c : cases) {
        DWORD type = 0;
        std::string original;
        bool existed = ReadMachine(kCurrentVersion, c.name, type, original);
        ASSERT_TRUE(WriteRegValue(kMachine + std::string(kCurrentVersion), c.name, "Korvan Tester",
                                  "String"));
        EXPECT_EQ(c.read(), "Korvan Tester") << c.name;
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, kCurrentVersion, 0, KEY_WRITE, &key),
                  ERROR_SUCCESS);
        if (existed)
            RegSetValueExA(key, c.name, 0, type, reinterpret_cast<const BYTE*>(original.data()),
                           static_cast<DWORD>(original.size()));
        else
            RegDeleteValueA(key, c.name);
        RegCloseKey(key);
        if (!existed) {
            // With no value present, the getter gives an empty string.
            EXPECT_EQ(c.read(), "") << c.name;
        }
    }
}

}  // namespace
