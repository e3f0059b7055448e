#pragma once

namespace game {

// Opens the bidding window that fits the contract: the offers while none is signed, the collect window once its
// time is over, else the wait window.
class BiddingWindowOpener {
public:
    static void OpenForContract();
    // The shop and its button: the collect window once the time is over, else the wait window.
    static void OpenForSignedContract();
};

}  // namespace game
