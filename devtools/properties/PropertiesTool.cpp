/*
 * Implements a command-line tool that enciphers an XML document into an update-properties file,
 * deciphers one back, and checks whether one can be read. The parser fills one shared Options, and
 * then exactly one of three commands runs. Each command obtains the key before it reads its input,
 * and reports through the streams it was given. The status is 0 on success, 1 when the content or
 * key does not work, and 2 when the key is missing or a file cannot be read or written.
 */
#include "PropertiesTool.h"

#include <CLI/CLI.hpp>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>

#include "engine/tools/RG_Blowfish.h"
#include "mvc/details/DX_UpdateProperties.h"

namespace {

// The key never comes from the command line, where other users of the machine could read it
// in the process list.
constexpr const char* KEY_VARIABLE = "VARNO_KEY_A";

// Binary mode keeps the bytes as they are. An empty file gives an empty string, which differs from
// the missing value of a file that cannot be opened.
std::optional<std::string> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // Closed before the state is tested, because buffered bytes may reach the disk only now; a
    // full disk would otherwise go unnoticed.
    out.close();
    return static_cast<bool>(out);
}

std::string trimmed(std::string text) {
    // Takes unsigned char because isspace is undefined for negative values, which bytes above 127
    // become where char is signed.
    const auto notSpace = [](unsigned char c) {
        return !std::isspace(c);
    };
    text.erase(text.begin(), std::find_if(text.begin(), text.end(), notSpace));
    // base() points just past the last character to keep: in "ab \n" it stands on the space, and "
    // \n" is erased. Text that was all whitespace is already empty by now.
    text.erase(std::find_if(text.rbegin(), text.rend(), notSpace).base(), text.end());
    return text;
}

// Shared by all the subcommands. The output stays empty for check, and for decipher when it is
// left out.
struct Options {
    std::string keyFile;
    std::string input;
    std::string output;
};

// A key file takes precedence, and one that cannot be read is an error, not a reason to fall back
// on the environment. The text is trimmed, since a file often ends in a line break. Failures are
// reported here, so callers only return their status.
std::optional<std::string> key(const Options& options, std::ostream& err) {
    if (!options.keyFile.empty()) {
        std::optional<std::string> text = readFile(options.keyFile);
        if (!text) {
            err << "cannot read the key file " << options.keyFile << "\n";
            return std::nullopt;
        }
        return trimmed(*text);
    }
    // A variable that is set but empty counts as not set.
    if (const char* text = std::getenv(KEY_VARIABLE); text && *text) {
        return trimmed(text);
    }
    err << "no key: give --key-file or set " << KEY_VARIABLE << "\n";
    return std::nullopt;
}

int encipher(const Options& options, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> keyText = key(options, err);
    // Without a key the input is not even read, so the user sees one complaint, not two.
    const std::optional<std::string> xml = keyText ? readFile(options.input) : std::nullopt;
    if (!keyText) {
        return 2;
    }
    if (!xml) {
        err << "cannot read " << options.input << "\n";
        return 2;
    }
    std::string problem;
    // The document is parsed the way the client does before anything is enciphered, so an unusable
    // one leaves the output file untouched.
    if (!DX_UpdateProperties::read(*xml, &problem)) {
        err << options.input << ": the client could not use this document: " << problem << "\n";
        return 1;
    }
    const std::optional<std::string> body = RG_Blowfish::encrypt(*xml, *keyText);
    if (!body) {
        // encrypt returns nothing for either cause, so the message names both.
        err << "cannot encipher: the key is unusable or the text is over " << RG_Blowfish::MAX_TEXT_BYTES
            << " bytes\n";
        return 1;
    }
    if (!writeFile(options.output, *body)) {
        err << "cannot write " << options.output << "\n";
        return 2;
    }
    out << "wrote " << options.output << "\n";
    return 0;
}

int decipher(const Options& options, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> keyText = key(options, err);
    if (!keyText) {
        return 2;
    }
    const std::optional<std::string> body = readFile(options.input);
    if (!body) {
        err << "cannot read " << options.input << "\n";
        return 2;
    }
    // Whitespace around the enciphered text, such as a final line break, is removed before
    // deciphering.
    const std::optional<std::string> xml = RG_Blowfish::decrypt(trimmed(*body), *keyText);
    if (!xml) {
        err << options.input << ": does not decipher under this key\n";
        return 1;
    }
    // Standard output gets a line break after the document, while a file receives exactly the
    // deciphered bytes.
    if (options.output.empty() || options.output == "-") {
        out << *xml << "\n";
    } else if (!writeFile(options.output, *xml)) {
        err << "cannot write " << options.output << "\n";
        return 2;
    }
    return 0;
}

// Goes through the client's own deciphering and reading in one step, on the file's bytes exactly
// as read. The verdict goes to out even when it is "unreadable", because it is the answer asked
// for; err is for failures to get that far.
int check(const Options& options, std::ostream& out, std::ostream& err) {
    const std::optional<std::string> keyText = key(options, err);
    if (!keyText) {
        return 2;
    }
    const std::optional<std::string> body = readFile(options.input);
    if (!body) {
        err << "cannot read " << options.input << "\n";
        return 2;
    }
    std::string problem;
    const std::optional<DX_UpdateProperties> properties =
        DX_UpdateProperties::decipher(*body, *keyText, &problem);
    if (!properties) {
        out << options.input << ": unreadable: " << problem << "\n";
        return 1;
    }
    out << options.input << ": readable: version \"" << properties->versionNumber << "\", "
        << properties->urls.size() << " installer URL(s), game server " << properties->servers.front().ip
        << ":" << properties->servers.front().port << "\n";
    return 0;
}

}  // namespace

int runPropertiesTool(int argc, char** argv, std::ostream& out, std::ostream& err) {
    CLI::App app{
        "Writes and reads the client's update-properties file. The key is read from --key-file or "
        "from the environment variable VARNO_KEY_A."};
    // Exactly one subcommand is required, which is why the code after parsing can treat "neither
    // encipher nor decipher" as check.
    app.require_subcommand(1);
    Options options;
    // Every subcommand binds the same Options fields. It has to be called before "output" is
    // added, because positional arguments are filled in the order of their registration, and input
    // comes first.
    const auto addCommon = [&](CLI::App* command) {
        command->add_option("--key-file", options.keyFile, "File holding the Base64 key text")
            ->check(CLI::ExistingFile);
        command->add_option("input", options.input, "File to read")->required()->check(CLI::ExistingFile);
    };

    CLI::App* encipherCommand = app.add_subcommand("encipher", "XML document to update-properties file");
    addCommon(encipherCommand);
    encipherCommand->add_option("output", options.output, "Update-properties file to write")->required();
    CLI::App* decipherCommand = app.add_subcommand("decipher", "Update-properties file to XML document");
    addCommon(decipherCommand);
    decipherCommand->add_option("output", options.output, "XML file to write; standard output when left out");
    CLI::App* checkCommand = app.add_subcommand(
        "check", "Says whether the client can read an update-properties file, and if not, why");
    addCommon(checkCommand);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives as a ParseError. exit sorts the two: help goes to the
        // first stream with status 0, a real mistake to the second with a non-zero status. The
        // strings pass them on to the caller's streams.
        std::ostringstream usage, complaint;
        const int status = app.exit(error, usage, complaint);
        out << usage.str();
        err << complaint.str();
        return status;
    }
    // A subcommand converts to true when it was the one given on the command line.
    if (*encipherCommand) {
        return encipher(options, out, err);
    }
    if (*decipherCommand) {
        return decipher(options, out, err);
    }
    return check(options, out, err);
}
