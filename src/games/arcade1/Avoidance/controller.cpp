// The run: its start, pause, end and replay, the score, and the music.
#include "engine/engine.h"
#include "games/arcade1/Avoidance/avoidance.h"
#include "look/effects.h"
#include "shell/kept_objects.h"
#include "shell/text/design_texts.h"

namespace tembarol::avoidance {

// Pads to at least two digits without cutting longer numbers: 7 gives "07" and 100 gives "100".
// The score labels use it, and GameStateController::update compares two of its results to detect
// the win.
std::string d2(int score) {
    return fmt::format("{:02}", score);
}

// ---------------------------------------------------------------------------------------------------------------
// The controller.

void GameStateController::onCreate() {
    // Gathers everything that waits for the run to start. The touch mover is also remembered on
    // its own, because DoStartAfterDelay starts it ahead of the rest.
    for (Startable* startable : scene().findAll<Startable>()) {
        startables_.emplace_back(*startable);
        if (dynamic_cast<MoveToTouchPosition*>(startable)) playerInput_ = *startable;
    }
}

void GameStateController::onStart() {
    frame->screenStart();
    // Must be read before OnPlay, since startRun decides by this value whether to start the music.
    sesdeger = kept<DontDestroy>(*this).seskontrol;
    frame->pushInterstitial();
    OnPlay();
}

// Announces the round to the frame and then starts it. OnRestart calls startRun directly and so
// skips this announcement.
void GameStateController::OnPlay() {
    frame->roundStart();
    startRun();
}

void GameStateController::startRun() {
    if (sesdeger == 1) bgmManager->PlayGameAudio();
    widgets.playUI.hide();
    widgets.inGameUI.show();
    run(DoStartAfterDelay());
}

// The player can move during the delay while the spawners still wait. The touch mover is in
// startables_ as well, so its OnStart is called a second time after the delay.
Sequence GameStateController::DoStartAfterDelay() {
    if (playerInput_) playerInput_->OnStart();
    co_await seconds(delayBeforeGameStarts);
    for (const Ref<Startable>& startable : startables_)
        if (startable) startable->OnStart();
}

void GameStateController::OnGameOver() {
    frame->setPlaying(false);
    // Set before the delay in DoGameOver, so that objects put away in the meantime no longer raise
    // their onDisabled events.
    isGameOver_ = true;
    if (sesdeger == 1) bgmManager->PlayGameOverAudio();
    run(DoGameOver());
}

Sequence GameStateController::DoGameOver() {
    // The world keeps running during this wait, which leaves time for the player's burst to be
    // seen before time is stopped below.
    co_await seconds(gameOverDelay);
    widgets.inGameUI.hide();
    time().scale = 0;
    Score& score = instance<Score>(scene());
    // Has to come before SetGameOverText, or a new record would be shown with the old best beside
    // it.
    score.CalculateHighScore();
    SetGameOverText();
    widgets.gameOverUI.show();
    // The frame checks the best score, then counts the win or loss and, for a win, the points, the task and the bonus.
    frame->roundEnd(score.currentScore());
}

void GameStateController::OnRestart() {
    startRun();
    // Both the pause and the game-over panel leave time stopped, and this handler serves the
    // buttons of both.
    time().scale = 1;
    scene().reload();
}

void GameStateController::OnPause() {
    time().scale = 0;
    widgets.inGameUI.hide();
    SetPauseText();
    widgets.pauseMenuUI.show();
}

void GameStateController::OnResume() {
    widgets.inGameUI.show();
    time().scale = 1;
    widgets.pauseMenuUI.hide();
}

// Leaves the time scale alone: after a game over it stays at zero behind the menu until OnRestart
// or BTN_EXIT sets it back to 1.
void GameStateController::OnMainMenu() {
    bgmManager->PlayUIAudio();
    widgets.mainMenuHighScoreText.setText(d2(instance<Score>(scene()).highScore()));
    widgets.gameOverUI.hide();
    widgets.pauseMenuUI.hide();
    widgets.inGameUI.hide();
    widgets.playUI.show();
}

void GameStateController::BTN_EXIT() {
    widgets.panel_loading.show();
    // Leaving a paused game must not leave the next screen frozen.
    time().scale = 1;
    scene().load(0);
}

void GameStateController::update() {
    // The texts match only when the score equals winningScore, not when it is above it. The test
    // runs on every update, so win() is called repeatedly while the score stays there.
    if (d2(instance<Score>(scene()).currentScore()) == d2(winningScore)) frame->win();
}

void GameStateController::SetPauseText() {
    const Score& score = instance<Score>(scene());
    widgets.pauseScoreText.setText(d2(score.currentScore()));
    widgets.pauseHighscoreText.setText(d2(score.highScore()));
}

void GameStateController::SetGameOverText() {
    const Score& score = instance<Score>(scene());
    widgets.gameOverScoreText.setText(d2(score.currentScore()));
    widgets.gameOverHighscoreText.setText(designText(*this, "En iyi: {}", d2(score.highScore())));
}

// ---------------------------------------------------------------------------------------------------------------
// The score.

void Score::onCreate() {
    // The run's score starts from zero, while the best is loaded from the settings, where
    // CalculateHighScore stores it.
    currentScore_ = 0;
    highScore_ = settings().get(highscore_avoid);
}

void Score::IncrementScore() {
    ++currentScore_;
    UpdateScoreUI();
    if (scoreText) tween::punch(scoreText.object(), 0.25f);
}

void Score::UpdateScoreUI() {
    if (scoreText) scoreText.setText(d2(currentScore_));
}

void Score::CalculateHighScore() {
    // Equalling the best writes nothing: with a best of 12, a run of 12 returns here and a run of
    // 13 is saved.
    if (currentScore_ <= highScore_) return;
    highScore_ = currentScore_;
    settings().set(highscore_avoid, highScore_);
}

// ---------------------------------------------------------------------------------------------------------------
// Music.

void VolumeSettings::SetVolume(float volume, AudioChannel channel) {
    volume = std::clamp(volume, 0.f, 1.f);
    if (channel == AudioChannel::Master) masterVolume = volume;
    if (channel == AudioChannel::SFX) effectsVolume = volume;
    if (channel == AudioChannel::Music) musicVolume = volume;
    VolumeChanged();
}

void MusicAudioPlayer::onCreate() {
    // Needed before anything else here, because musicVolume reads through this pointer.
    settings_ = &object().ensure<VolumeSettings>();
    settings_->VolumeChanged.add(*this, [this] { UpdateAudioVolume(); });
    // Two looping sources, so that one can fade out while the other fades in.
    for (int i = 0; i < 2; ++i) {
        Object& holder = object().add(fmt::format("Audio Source {}", i + 1));
        sources_[i] = holder.attach<AudioSource>(AudioSource::Options{.loop = true});
    }
    UpdateAudioVolume();
}

float MusicAudioPlayer::musicVolume() const {
    return settings_->musicVolume * settings_->masterVolume;
}

void MusicAudioPlayer::UpdateAudioVolume() {
    const float volume = musicVolume();
    for (const Ref<AudioSource>& source : sources_) source->volume = volume == 0 ? 0.001f : volume;
}

void MusicAudioPlayer::Play(std::string clip, float fadeDuration) {
    // Flips between 0 and 1 first, so that the active source below is the one that was fading out
    // or idle, and the clip now playing becomes the other.
    activeSourceIndex_ = 1 - activeSourceIndex_;
    AudioSource& active = activeAudioSource();
    active.clip = std::move(clip);
    active.volume = 0;
    active.play();
    // Stops an unfinished fade, as two fades at once would both write the volumes of the same
    // sources.
    fade_.stop();
    fade_ = run(CrossFadeMusic(fadeDuration));
}

Sequence MusicAudioPlayer::CrossFadeMusic(float duration) {
    float p = 0;
    for (;;) {
        // A duration of zero or less finishes on the first pass, without a division by zero.
        p += duration > 0 ? time().delta / duration : 1;
        const float t = std::clamp(p, 0.f, 1.f), v = musicVolume();
        activeAudioSource().volume = v * t;
        otherAudioSource().volume = v * (1 - t);
        // Checked after the volumes are written, so the fade ends exactly at full and at zero.
        if (p >= 1) co_return;
        co_await nextFrame();
    }
}

void MusicAudioPlayer::PlayOneShot(std::string_view clip) {
    // Uses the effects volume in place of the music volume, although the sound goes through the
    // music's active source.
    activeAudioSource().playOneShot(clip, {.volume = settings_->effectsVolume * settings_->masterVolume});
}

void BGMManager::play(const std::string& clip) {
    // An empty clip name leaves the current music playing.
    if (!clip.empty()) instance<MusicAudioPlayer>(scene()).Play(clip, fadeTime);
}

void PlayClipWhenEnterBounds::onCreate() {
    object().ensure<BoundsCheck>().onEnterBounds.add(*this, [this] {
        if (active()) instance<MusicAudioPlayer>(scene()).PlayOneShot(clipOnEnterBounds);
    });
}

}  // namespace tembarol::avoidance
