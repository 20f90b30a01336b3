/*
 * Checks how the device opens web addresses: which ones it refuses, what it hands to the opener
 * program and how it reports that program's fate. Each request adds a record to urlOpens(), and
 * the tests read this record together with the log. Spawning is off by default, so an accepted
 * address is merely recorded unless a test turns spawning on. Tests that do so use small system
 * programs as the opener and step the world until the child process has been reaped.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <thread>
#include <string>
#include <vector>

#include "engine/Device.h"
#include "support/World.h"

using engine::Device;
using testing_support::World;

namespace {

class DeviceUrl : public ::testing::Test {
public:
    World w;
    Device& device = w->service<Device>();

    // Steps until the opener started for the last address has been reaped (a child
    // takes wall-clock time, which frames do not, so this sleeps between frames).
    std::optional<int> exitOfLastOpen() {
        // The count bounds the wait to 5000 rounds of at least 1 ms each; if the child has still
        // not been reaped, the result is empty and the caller's comparison fails. There must be at
        // least one recorded open, since back() on an empty list is undefined.
        for (int i = 0; i < 5000 && !device.urlOpens().back().exitStatus; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            w.step();
        }
        return device.urlOpens().back().exitStatus;
    }
};

struct RefusedCase {
    const char* name;
    // A std::string rather than a C string, so that a case can carry a NUL byte inside the
    // address.
    std::string url;
    const char* reason;  // a fragment of the reason
};
// GoogleTest finds this overload by argument lookup and prints the case's name instead of dumping
// the struct's bytes.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class DeviceUrlRefusal : public DeviceUrl, public ::testing::WithParamInterface<RefusedCase> {};

// Spawning is on and the opener is a real program, so an address that slipped through would show
// up as a started process. The record must keep the address as given but have no arguments, no
// process and pid 0.
TEST_P(DeviceUrlRefusal, IsRecordedWithAWarningAndNeverStarted) {
    const RefusedCase& c = GetParam();
    device.setUrlSpawning(true);
    device.setUrlOpener({"/bin/true"});
    EXPECT_FALSE(device.openUrl(c.url));
    ASSERT_EQ(device.urlOpens().size(), 1u);
    const auto& r = device.urlOpens()[0];
    EXPECT_EQ(r.url, c.url);
    EXPECT_TRUE(r.refused);
    EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
    EXPECT_TRUE(r.argv.empty());
    EXPECT_FALSE(r.spawned);
    EXPECT_EQ(r.pid, 0);

    // Exactly one line is expected, so a refusal logs its warning once and nothing else.
    ASSERT_EQ(w->log().lines().size(), 1u);
    const auto& line = w->log().lines()[0];
    EXPECT_EQ(line.level, engine::LogLevel::Warning);
    EXPECT_NE(line.text.find("Refused to open the address"), std::string::npos);
    // The cast matters where char is signed: bytes from 0x80 up would be negative and fail the
    // comparison although they are not control bytes.
    for (char ch : line.text) EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "raw control byte in the log line";
}

// Several cases break more than one rule, and the expected fragment fixes which is reported: a
// leading space gives the space reason, not a missing scheme. NulByte passes its length because a
// plain literal would end at the NUL; 21 is the 20 characters before it plus the NUL itself.
// TooLong adds its prefix on top of the maximum length. The names become part of the test names,
// so they must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Addresses, DeviceUrlRefusal,
    ::testing::Values(RefusedCase{"Empty", "", "empty"}, RefusedCase{"NoScheme", "example.com/page", "no scheme"},
                      RefusedCase{"SchemeRelative", "//example.com", "no scheme"},
                      RefusedCase{"LeadingDash", "-https://example.com", "no scheme"},
                      RefusedCase{"File", "file:///etc/passwd", "not file:"},
                      RefusedCase{"Javascript", "javascript:alert(1)", "not javascript:"},
                      RefusedCase{"JavascriptMixedCase", "JaVaScRiPt:alert(1)", "not javascript:"},
                      RefusedCase{"Ftp", "ftp://example.com/file", "not ftp:"},
                      RefusedCase{"Mailto", "mailto:someone@example.com", "not mailto:"},
                      RefusedCase{"HttpLookalike", "https+x://example.com", "not https+x:"},
                      RefusedCase{"NoSlashes", "http:example.com", "no host"},
                      RefusedCase{"EmptyHost", "https://", "no host"}, RefusedCase{"EmptyHostWithPath", "https:///etc/passwd", "no host"},
                      RefusedCase{"OnlyUserInfo", "https://user@/x", "no host"},
                      RefusedCase{"Space", "https://example.com/a b", "space"},
                      RefusedCase{"LeadingSpace", " https://example.com", "space"},
                      RefusedCase{"Newline", "https://example.com/\nrm -rf ~", "control"},
                      RefusedCase{"Tab", "https://example.com/\tx", "control"},
                      RefusedCase{"NulByte", std::string("https://example.com/\0x", 21), "control"},
                      RefusedCase{"Delete", "https://example.com/\x7f", "control"},
                      RefusedCase{"NotPercentEncoded", "https://example.com/caf\xc3\xa9", "percent-encoded"},
                      RefusedCase{"TooLong", "https://example.com/" + std::string(Device::kMaxUrlLength, 'a'), "longer"}),
    [](const ::testing::TestParamInfo<RefusedCase>& i) { return std::string(i.param.name); });

// Shell metacharacters are plain bytes of an argument: nothing interprets them.
const std::vector<std::string> kAcceptedUrls = {
    "http://example.com",
    "HTTPS://EXAMPLE.COM/Path",
    "hTtP://example.com:8080/x?y=1#z",
    "https://user:pw@example.com/",
    "https://example.com/a;reboot",
    "https://example.com/$(touch${IFS}pwned)",
    "https://example.com/`id`",
    "https://example.com/?a=1&&b=2||c",
    "https://example.com/'single'\"double\"",
    "https://example.com/|cat>/tmp/x<y",
    "https://example.com/*?[a]~!\\",
};

// With spawning off, openUrl() still returns true and fills in the argument vector, so the vector
// can be checked without starting a browser. The address has to stay one element, whatever
// characters it contains.
TEST_F(DeviceUrl, AcceptedAddressesReachTheArgumentVectorUntouched) {
    for (const std::string& url : kAcceptedUrls) {
        SCOPED_TRACE(url);
        EXPECT_EQ(Device::urlRefusal(url), "");
        EXPECT_TRUE(device.openUrl(url));
        const auto& r = device.urlOpens().back();
        EXPECT_FALSE(r.refused);
        EXPECT_EQ(r.argv, (std::vector<std::string>{"xdg-open", url}));
        EXPECT_FALSE(r.spawned) << "spawning is off until the program turns it on";
    }
    EXPECT_EQ(device.urlOpens().size(), kAcceptedUrls.size());
    EXPECT_FALSE(w->log().contains("Refused"));
}

TEST_F(DeviceUrl, TheSpawnedOpenerReceivesTheAddressByteForByte) {
    device.setUrlSpawning(true);
    for (const std::string& url : kAcceptedUrls) {
        SCOPED_TRACE(url);
        // `test EXPECTED = ADDRESS` exits 0 only when the child got exactly the address.
        device.setUrlOpener({"/usr/bin/test", url, "="});
        // Must stop the test on failure: the wait below looks at the newest record and relies on
        // it having a process to wait for.
        ASSERT_TRUE(device.openUrl(url));
        EXPECT_TRUE(device.urlOpens().back().spawned);
        EXPECT_GT(device.urlOpens().back().pid, 0);
        EXPECT_EQ(exitOfLastOpen(), 0);
    }
    EXPECT_FALSE(w->log().contains("exited with status"));
}

// The opener compares a fixed text with the address, which differ, so the program exits with 1.
// The open itself counts as successful because the program did start; its failure is known, and
// logged, once it is reaped.
TEST_F(DeviceUrl, AnOpenerThatFailsIsReapedWithAWarning) {
    device.setUrlSpawning(true);
    device.setUrlOpener({"/usr/bin/test", "something else", "="});
    ASSERT_TRUE(device.openUrl("https://example.com/"));
    EXPECT_EQ(exitOfLastOpen(), 1);
    EXPECT_TRUE(w->log().contains("The address opener exited with status 1"));
}

// Failing to start is kept apart from refusing: openUrl() returns false in both cases, but here
// refused stays false and spawnError holds the system's error number.
TEST_F(DeviceUrl, AMissingOpenerIsReportedNotCrashed) {
    device.setUrlSpawning(true);
    device.setUrlOpener({"/nonexistent/url-opener"});
    EXPECT_FALSE(device.openUrl("https://example.com/"));
    const auto& r = device.urlOpens().back();
    EXPECT_FALSE(r.refused);
    EXPECT_FALSE(r.spawned);
    EXPECT_EQ(r.spawnError, ENOENT);
    EXPECT_TRUE(w->log().contains("Could not start /nonexistent/url-opener"));
}

// Neither call replaces the default opener, as the recorded arguments show. Otherwise there would
// be no program to run.
TEST_F(DeviceUrl, AnEmptyOpenerIsIgnored) {
    device.setUrlOpener({});
    device.setUrlOpener({""});
    EXPECT_TRUE(device.openUrl("https://example.com/"));
    EXPECT_EQ(device.urlOpens().back().argv, (std::vector<std::string>{"xdg-open", "https://example.com/"}));
}

}  // namespace
