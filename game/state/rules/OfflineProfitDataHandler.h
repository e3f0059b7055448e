#pragma once
#include <cstdint>

namespace game {

// What the park earned while the game was closed (up to two hours), paid once when the player comes back, and
// how full the park opens.
class OfflineProfitDataHandler {
public:
    int64_t _lastOnlineTimeStamp = 0;
    int64_t _nowTimeStamp = 0;
    int64_t _offlineTimeSec = 0;
    // The offline income once computed; 0 before.
    float _getMoneyValue = 0;

    static OfflineProfitDataHandler& Instance();

    // Measures the time since the park file was last written; runs at load before anything writes it.
    void UpdateData();
    int64_t GetOfflineTimeSec() const { return _offlineTimeSec; }
    int GetMaxTime() const;
    bool IsShowWindow() const;
    bool IsShowAdButton() const;
    bool IsMaxTime() const;
    // Computed at the first call from the income per minute of that moment, then kept.
    float GetMoneyValue();
    // Pays the offline income (doubled after the ad) and saves; later calls in the same run pay nothing.
    void OfflineAddMoney(bool isMultiples);
    bool IsPaid() const { return isPaid_; }
    int GetInitGuestNumber() const;

private:
    bool isPaid_ = false;
};

}  // namespace game
