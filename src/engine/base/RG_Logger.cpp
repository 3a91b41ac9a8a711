/*
 * Discards log text: log returns an empty string whatever it is given, and rgLog passes a line on
 * when the root has a logger.
 */
#include "engine/base/RG_Logger.h"

#include "engine/base/RG_Root.h"
#include "platform/storage/LocalStore.h"

RG_Logger::RG_Logger(bool keepInStore, std::int64_t createdAtMs)
    : keepInStore_(keepInStore), createdAtMs_(createdAtMs) {}

std::string RG_Logger::log(const std::string& /*text*/) {
    return {};
}

void RG_Logger::prepareStore(platform::LocalStores& stores) {
    stores.open("mclog").remove("log");
}

void rgLog(const std::string& line) {
    if (RG_Root::logger != nullptr) {
        RG_Root::logger->log(line);
    }
}
