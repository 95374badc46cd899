#pragma once

#include <thread>

#include "publisher/java/ClassNames.h"
#include "publisher/java/Java.h"
#include "publisher/qel/QelSdk.h"
#include "support/EngineTest.h"

namespace hh {

/// The ad network over a plug-in that only notes its calls, and sends what the test tells it to.
class FakePluginTest : public EngineTest {
protected:
    void SetUp() override {
        StartApplication();
        Java::ClassDefinition plugin;
        for (const std::string method :
             {"initialize", "setHasUserConsent", "setDoNotSell", "setPublisherSignals", "setVerboseLogging",
              "setSdkParameter", "setTestMode", "loadInterstitial", "showInterstitial", "loadRewardedAd"}) {
            plugin.methods[method] = [this, method](const Java::Arguments& arguments) {
                NoteCall(method, arguments);
                return Java::Value();
            };
        }
        Java::Register(Java::kAdPluginClass, std::move(plugin));
        Java::Register(Java::kAdPluginCallbackInterface, {});
    }

    /// From the calling thread.
    void Deliver(const std::string& json) { m_Proxy->Invoke("onEvent", {json}); }
    /// From another thread, which has ended when this returns.
    void Send(const std::string& json) {
        std::thread([&] { Deliver(json); }).join();
    }
    void SendEvent(const std::string& name) { Send(R"({"name":")" + name + R"("})"); }

    /// Such as "setDoNotSell true".
    std::vector<std::string> TakeCalls() { return std::exchange(m_Calls, {}); }

    Owner listener;
    /// The last that were pushed.
    std::string signals;

private:
    void NoteCall(std::string call, const Java::Arguments& arguments) {
        const std::lock_guard lock(m_Lock);
        if (call == "initialize") {
            m_Proxy = std::dynamic_pointer_cast<Java::Proxy>(Java::As<Java::ObjectPtr>(arguments.at(0)));
        } else if (call == "setPublisherSignals") {
            signals = Java::As<std::string>(arguments.at(0));
        } else {
            for (const Java::Value& value : arguments) {
                const bool* flag = std::get_if<bool>(&value);
                call += " " + (flag ? fmt::format("{}", *flag) : Java::As<std::string>(value));
            }
        }
        m_Calls.push_back(std::move(call));
    }

    std::mutex m_Lock;
    std::shared_ptr<Java::Proxy> m_Proxy;
    std::vector<std::string> m_Calls;
};

}  // namespace hh
