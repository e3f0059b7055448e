#pragma once
#include <functional>

#include "game/core/util/BigNumber.h"

namespace game {

// The money airplane's coins: the formula is fixed at a flyer's first tap and each tap pays formula x 23 / 30.
class AirplaneGiveMoneyEventDataHandler {
public:
    static AirplaneGiveMoneyEventDataHandler& Instance();

    // Kept as a big number: a park's income can pass what a float holds.
    BigNumber curProfitFormula;

    // The park's income per minute times the airplane guest's profit factor.
    BigNumber GetProfitFormula() const;
    void SetCurProfitFormula() { curProfitFormula = GetProfitFormula(); }
    BigNumber GetCoinNumOneClick() const;
    void AddCoinByClick();
    int GetTheTimesOfFinishedEventToday() const;
    void AddTheTimesOfFinishedEventToday();

    // Tests and tools put a fixed income in place of the park's.
    void SetIncomeQuery(std::function<BigNumber()> query) { _income = std::move(query); }

private:
    std::function<BigNumber()> _income;
};

}  // namespace game
