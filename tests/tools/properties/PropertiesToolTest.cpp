#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "PropertiesTool.h"

namespace {

namespace fs = std::filesystem;

// An answer worked out by an independent implementation of the properties cipher.
constexpr const char* KEY = "cHJhY3RpY2Uga2V5IG9ubHkgMjAyNg";
constexpr const char* TEXT =
    "<update "
    "xmlns=\"urn:varno\"><versionNumber>1.0.0</versionNumber><urls><url>http://127.0.0.1:8477/installer</url>"
    "</urls><servers><server ip=\"127.0.0.1\" port=\"8477\" name=\"latihan\"/></servers><checkUpdate>false"
    "</checkUpdate><description>Versi pertama\u2026</description></update>";
constexpr const char* ENCIPHERED =
    "5jYXkuCtHLWMz1kmbP4x2+FQGY1m77GToicn4PI0cHqOm+BY6L8Hz3rNUHVuzaH33qLvRjE7/"
    "N6wqJcaRHBeBvaHjNBtRCeq3CYq60mW0Yrf"
    "HW7nd457FLk+qoHyEyGq20rgj0x6QepImNNW/FqUsOH9XHAI7ZXjt2xSmqNSUou6mc+pM1U01wh1TDxUZ/"
    "ERGSz9GFHWDSD3+xnjgr3WAMmbw"
    "aPQBbZPilkuf57Dk7IDAXUyJvcqx+Itu/"
    "ifxdEd1mdrzlq8ck+PldU7VjHa65rh6vjy6gzH5hvG6Fwxcx+S+wNi1P0uqwGxQQGLvxWVh9WeXp"
    "yepwkvyRA3J0zC+xSibE3RclpUeX9iKLrmXKIeVXirZhcvZA==";

class PropertiesTool : public testing::Test {
protected:
    PropertiesTool()
        : folder(fs::temp_directory_path() / ("varno-properties-" + std::to_string(::getpid()))) {
        fs::create_directories(folder);
        ::unsetenv("VARNO_KEY_A");
    }
    ~PropertiesTool() override {
        fs::remove_all(folder);
        ::unsetenv("VARNO_KEY_A");
    }

    std::string file(const std::string& name, const std::string& content) const {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << content;
        return path.string();
    }
    std::string read(const std::string& path) const {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    int run(std::vector<std::string> args) {
        args.insert(args.begin(), "varno-properties");
        std::vector<char*> argv;
        for (std::string& arg : args) {
            argv.push_back(arg.data());
        }
        out.str("");
        err.str("");
        return runPropertiesTool(static_cast<int>(argv.size()), argv.data(), out, err);
    }

    fs::path folder;
    std::ostringstream out, err;
};

TEST_F(PropertiesTool, EnciphersToTheKnownAnswerAndBack) {
    ::setenv("VARNO_KEY_A", KEY, 1);
    const std::string output = (folder / "properties.txt").string();
    ASSERT_EQ(run({"encipher", file("update.xml", TEXT), output}), 0) << err.str();
    EXPECT_EQ(read(output), ENCIPHERED);

    ::unsetenv("VARNO_KEY_A");
    const std::string keyFile = file("key", std::string(KEY) + "\n");
    const std::string xml = (folder / "back.xml").string();
    ASSERT_EQ(
        run({"decipher", "--key-file", keyFile, file("fetched.txt", std::string(ENCIPHERED) + "\n"), xml}), 0)
        << err.str();
    EXPECT_EQ(read(xml), TEXT);
    EXPECT_EQ(run({"check", "--key-file", keyFile, output}), 0);
    EXPECT_NE(out.str().find("readable: version \"1.0.0\", 1 installer URL(s), game server 127.0.0.1:8477"),
              std::string::npos)
        << out.str();
}

TEST_F(PropertiesTool, SaysWhatTheClientWouldFindUnreadable) {
    ::setenv("VARNO_KEY_A", KEY, 1);
    struct Case {
        const char* document;
        const char* complaint;
    };
    const Case cases[] = {
        {"<update><servers><s ip=\"127.0.0.1\" port=\"1\"/></servers></update>", "0 <urls> elements"},
        {"<update><urls/><servers/></update>", "<servers> names no server"},
        {"<update><urls/><servers><s ip=\"127.0.0.1\" port=\"80:81\"/></servers></update>",
         "not a port number"},
        {"<update><urls/>", "not one well-formed XML element"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(run({"encipher", file("bad.xml", c.document), (folder / "bad.txt").string()}), 1);
        EXPECT_NE(err.str().find(c.complaint), std::string::npos) << err.str();
    }

    const std::string body = file("body.txt", ENCIPHERED);
    ::setenv("VARNO_KEY_A", "b3RoZXIga2V5IG9ubHkgMjAyNg", 1);
    EXPECT_EQ(run({"check", body}), 1);
    EXPECT_NE(out.str().find("does not decipher under the key"), std::string::npos) << out.str();
}

TEST_F(PropertiesTool, TakesTheKeyOnlyFromAFileOrTheEnvironment) {
    const std::string body = file("body.txt", ENCIPHERED);
    EXPECT_EQ(run({"check", body}), 2);
    EXPECT_NE(err.str().find("no key"), std::string::npos);
    EXPECT_NE(run({"check", "--key", KEY, body}), 0);
}

}  // namespace
