#pragma once

#include "playtest/Attempt.h"
#include "playtest/ErrorCounter.h"
#include "playtest/Photographer.h"
#include "playtest/Player.h"

namespace hh::playtest {

/// Runs the real game for one player, watches what happens and reports each attempt.
class Session : public Owner {
public:
    enum class Ending { Done, GaveUp, Stuck };

    Session(const Options& options, const ErrorCounter& errors);

    Ending Play();

private:
    void Subscribe();
    void PlayFrame();
    void Watch();
    bool IsStuck();
    void OnSceneLoaded(const std::string& scene);
    /// Keeps the attempt's line for `PrintReports`, outside the frame.
    void Report();
    void PrintReports();

    const Options& m_Options;
    const ErrorCounter& m_Errors;
    HeadlessHost m_Host;
    Application m_App;
    std::unique_ptr<Player> m_Player;
    Photographer m_Photographer;

    Screen m_Screen;
    std::int64_t m_Frame = 0;
    double m_Now = 0;
    Attempt m_Attempt;
    Attempt::Phase m_Phase = Attempt::Phase::Screens;
    int m_ErrorsReported = 0;
    bool m_MenuTapped = false;
    int m_Wins = 0;
    int m_Losses = 0;  // at this level
    std::optional<Ending> m_Ending;
    std::vector<std::string> m_Reports;

    std::string m_Situation;
    double m_LastProgress = 0;
    double m_AttemptStart = 0;
};

}  // namespace hh::playtest
