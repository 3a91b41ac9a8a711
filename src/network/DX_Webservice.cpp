/*
 * Turns the embedded method table into descriptors once a game server is known, then runs SOAP
 * calls through them one at a time. The server comes from the guest model's first non-empty list
 * or straight from the second constructor; until then the table is empty and a call only leaves a
 * trace. A call attaches this object to its descriptor, whose outcome comes back as an event and
 * is sent on as COMPLETED or ERROR. _currentWebservice is set while a call is in flight and
 * cleared before its outcome is passed on.
 */
#include "network/DX_Webservice.h"

#include "core/DX_MVC.h"
#include "engine/base/RG_Logger.h"
#include "engine/base/RG_Root.h"
#include "engine/tools/RG_DebugTrace.h"
#include "network/DX_Webservice_FUNCTION_XML.h"
#include "platform/xml/Xml.h"
#include "tools/DX_Utils.h"

DX_Webservice::DX_Webservice() {
    if (RG_Root::MVC != nullptr) {
        RG_Root::MVC->modelGuest.addEventListener(Model::CHANGE, this, &DX_Webservice::onGuestChange);
        listening_ = true;
    }
}

// listening_ stays false here, so later server lists are ignored and the destructor has no
// listener to remove.
DX_Webservice::DX_Webservice(const std::string& address, const std::string& port) {
    configure(address, port);
}

DX_Webservice::~DX_Webservice() {
    if (listening_ && RG_Root::MVC != nullptr) {
        RG_Root::MVC->modelGuest.removeEventListener(Model::CHANGE, this, &DX_Webservice::onGuestChange);
    }
    detachCurrent();
}

void DX_Webservice::onGuestChange(platform::Event& event) {
    if (event.text() != "serverURLArr") {
        return;
    }
    const auto& servers = RG_Root::MVC->modelGuest.serverURLArr();
    if (servers.empty()) {
        // Without a server no endpoint can be fixed; the next list may bring one.
        rgTrace("the server list is empty, no game server to call");
        return;
    }
    // The table is built once: a second pass through configure would append every descriptor to
    // webserviceList_ again.
    RG_Root::MVC->modelGuest.removeEventListener(Model::CHANGE, this, &DX_Webservice::onGuestChange);
    listening_ = false;
    configure(servers.front().ip, servers.front().port);
}

void DX_Webservice::configure(const std::string& address, const std::string& port) {
    // Set before the loop, since SERVER_FULLADDRESS() reads both while the paths are filled.
    SERVER_ADDRESS = address;
    SERVER_PORT = port;
    // USE_SSL is read now only: the version check sets it before the server list.
    const std::string ssl = RG_Root::USE_SSL ? "s" : "";
    const std::string& ns = RG_Root::settings.serviceNamespace;
    platform::XmlDocument table = platform::XmlDocument::parse(DX_Webservice_FUNCTION_XML);
    for (const platform::XmlElement& method : table.root().children("method")) {
        std::vector<std::string> params;
        for (const platform::XmlElement& param : method.child("params").children("param")) {
            params.emplace_back(param.attribute("name"));
        }
        std::string path =
            DX_Utils::replaceAll(method.child("servicepath").text(), "__sva__", SERVER_FULLADDRESS());
        path = DX_Utils::replaceAll(path, "__ssl__", ssl);
        std::string action = DX_Utils::replaceAll(method.child("actionpath").text(), "__ns__", ns);
        std::string envelope = DX_Utils::replaceAll(method.child("soap").childAt(0).markup(), "__ns__", ns);
        auto descriptor = std::make_unique<DX_WebserviceDescriptor>(std::string(method.attribute("name")),
                                                                    std::move(path), std::move(action),
                                                                    std::move(params), std::move(envelope));
        // The map borrows the pointer, the list owns the object. Moving the unique_ptr leaves the
        // descriptor where it is, so the pointer stays valid.
        byName_[descriptor->name()] = descriptor.get();
        webserviceList_.push_back(std::move(descriptor));
    }
}

DX_WebserviceDescriptor* DX_Webservice::descriptor(const std::string& name) const {
    auto found = byName_.find(name);
    return found == byName_.end() ? nullptr : found->second;
}

void DX_Webservice::call(const std::string& name, const std::vector<DX_WebserviceValue>& values) {
    DX_WebserviceDescriptor* method = descriptor(name);
    // An unknown name sends no event and leaves a call in flight untouched.
    if (method == nullptr) {
        rgTrace("no webservice with name : '" + name + "' could be found");
        return;
    }
    // A call still in flight is abandoned: its descriptor no longer reports to us.
    detachCurrent();
    _currentWebservice = method;
    // Listeners go on before the call, because without a transport the descriptor reports
    // CALL_ERROR before its call returns.
    method->addEventListener(DX_WebserviceDescriptor::CALL_COMPLETED, this, &DX_Webservice::onCallCompleted);
    method->addEventListener(DX_WebserviceDescriptor::CALL_ERROR, this, &DX_Webservice::onCallError);
    method->addEventListener(DX_WebserviceDescriptor::CALL_INVALID_XML, this, &DX_Webservice::onCallError);
    method->call(values);
}

void DX_Webservice::detachCurrent() {
    if (_currentWebservice == nullptr) {
        return;
    }
    _currentWebservice->removeEventListener(DX_WebserviceDescriptor::CALL_COMPLETED, this,
                                            &DX_Webservice::onCallCompleted);
    _currentWebservice->removeEventListener(DX_WebserviceDescriptor::CALL_ERROR, this,
                                            &DX_Webservice::onCallError);
    _currentWebservice->removeEventListener(DX_WebserviceDescriptor::CALL_INVALID_XML, this,
                                            &DX_Webservice::onCallError);
    _currentWebservice = nullptr;
}

void DX_Webservice::onCallCompleted(platform::Event& event) {
    // Detaching first lets a COMPLETED listener start the next call at once; done afterwards, it
    // would strip the listeners of that new call.
    detachCurrent();
    rgLog("call complete");
    dispatchEventWith(COMPLETED, false, std::string(event.text()));
}

void DX_Webservice::onCallError(platform::Event& event) {
    detachCurrent();
    rgLog("calling error");
    dispatchEventWith(ERROR, false, std::string(event.text()));
}

void DX_Webservice::cancel() {
    // cancelRequest reports CALL_ERROR at once, so onCallError has cleared _currentWebservice by
    // the time it returns.
    if (_currentWebservice != nullptr) {
        _currentWebservice->cancelRequest();
    }
}
