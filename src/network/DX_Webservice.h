#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "network/DX_WebserviceDescriptor.h"
#include "platform/base/Events.h"

/// The SOAP layer: the method table, and one call at a time posted to the game server.
/// It knows nothing of what the methods mean. Each call that finds its method ends in one
/// COMPLETED event, whose data is the reply text, or one ERROR event.
class DX_Webservice : public platform::EventDispatcher {
public:
    static constexpr const char* COMPLETED = "complete";
    static constexpr const char* ERROR = "error";

    /// The game server, fixed by the first server list for the rest of the run.
    static inline std::string SERVER_ADDRESS;
    static inline std::string SERVER_PORT;
    static std::string SERVER_FULLADDRESS() { return SERVER_ADDRESS + ":" + SERVER_PORT; }

    /// Listens to the guest model for the server list.
    DX_Webservice();
    /// A layer that builds its table from the given server at once; for tests and tools.
    DX_Webservice(const std::string& address, const std::string& port);
    ~DX_Webservice() override;

    void call(const std::string& name, const std::vector<DX_WebserviceValue>& values);
    /// Abandons the call in flight, which ends in the ERROR event with "call_timeout"
    /// before this returns. Without a call in flight nothing happens.
    void cancel();

    bool configured() const { return !webserviceList_.empty(); }
    /// The method of that name, or null.
    DX_WebserviceDescriptor* descriptor(const std::string& name) const;
    const std::vector<std::unique_ptr<DX_WebserviceDescriptor>>& webserviceList() const {
        return webserviceList_;
    }

private:
    void onGuestChange(platform::Event& event);
    void configure(const std::string& address, const std::string& port);
    void onCallCompleted(platform::Event& event);
    void onCallError(platform::Event& event);
    void detachCurrent();

    std::vector<std::unique_ptr<DX_WebserviceDescriptor>> webserviceList_;
    std::map<std::string, DX_WebserviceDescriptor*, std::less<>> byName_;
    DX_WebserviceDescriptor* _currentWebservice = nullptr;
    bool listening_ = false;
};
