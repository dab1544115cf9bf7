#pragma once

// Why the money in the pocket changed, told with the change: what a screen reader's
// user hears and what a test expects are the same change, named once.
enum class MoneyCause {
    Opening,     // a game's money put in place: a new game, an opened save
    Wage,        // a day's wage, also each of the ten days the money word pays
    Fee,         // a training step or a hire, paid after its wait
    Purchase,    // a program or a piece of hardware, paid after its wait
    Deposit,     // moved into the bank account
    Withdrawal,  // taken out of the bank account
    Reward,      // a contract passed
    Bonus,       // an award for a full set
    Theft,       // a virus
    Deduction,   // the deduction word
};
