#pragma once

#include <cstdint>
#include <string>

namespace platform {
class LocalStores;
}

/// The client's log. Logging is switched off: `log` writes nothing, and nothing depends on
/// the texts it is given.
class RG_Logger {
public:
    /// `keepInStore`: keep the log in the local store "mclog" (the root passes false).
    explicit RG_Logger(bool keepInStore = false, std::int64_t createdAtMs = 0);
    virtual ~RG_Logger() = default;

    virtual std::string log(const std::string& text);

    /// Opens the store "mclog" and deletes its key `log`.
    static void prepareStore(platform::LocalStores& stores);

    bool keepsInStore() const { return keepInStore_; }
    std::int64_t createdAtMs() const { return createdAtMs_; }

private:
    bool keepInStore_;
    std::int64_t createdAtMs_;
};

/// Writes a line to the root's log, when the root has one.
void rgLog(const std::string& line);
