#pragma once

#include <set>
#include <vector>

#include "platform/device.h"
#include "platform/push.h"

namespace tembarol {

/// A push client with no service behind it: it hands out a token that is stable for the device, and no message comes.
class LocalPush final : public Push {
public:
    explicit LocalPush(const Device& device) : device_(device) {}

    /// While false, the dependency check fails and no token arrives.
    void setAvailable(bool available) { available_ = available; }
    std::string token() const;
    const std::set<std::string>& topics() const { return topics_; }

    Pending<bool> checkDependencies() override { return checks_.emplace_back(); }
    void subscribe(std::string_view topic) override { topics_.emplace(topic); }
    void poll() override;

private:
    const Device& device_;
    bool available_ = true;
    bool tokenDue_ = false;
    std::vector<Pending<bool>> checks_;
    std::set<std::string> topics_;
};

}  // namespace tembarol
