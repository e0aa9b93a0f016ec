#pragma once

namespace Kovra {

/// The numbers that a finished game hands to its result screen, in the scene packet under the
/// subclass's key. A screen that finds no record shows the initial values.
struct BaseResultData {
    virtual ~BaseResultData() = default;

    /// The stage was cleared, or the opponent beaten.
    bool IsClear = true;
    int SumScore = 0;
    int DesiredScore = 0;
    /// Seconds left in single play, seconds lasted in endless play.
    float Time = 0;
    /// The board's ozone share, 0..1.
    float Ozon = 0;
    float Skill = 0;
    float Boost = 0;
    float Player = 0;
    float Item = 0;
    int Exp = -1;
    int Cabas = -1;
    int HighScore = -1;
};

struct SinglePlayResultData : BaseResultData {
    static constexpr const char* PacketKey = "SINGLE_PLAY_RESULT_DATA";
};

struct EndlessPlayResultData : BaseResultData {
    static constexpr const char* PacketKey = "ENDLESS_PLAY_RESULT_DATA";
};

struct MultiPlayResultData : BaseResultData {
    static constexpr const char* PacketKey = "MULTI_PLAY_RESULT_DATA";

    int PlayerScore = 49494949;
    int EnemyScore = 868686;
};

}  // namespace Kovra
