/*
 * Plays one-shots and their sequences, numbered channels, and a long piece held by a current and a
 * previous channel so that two can blend. List ids are resolved to a file or an embedded sound,
 * whose list volume goes into the level. Fades need outside steps: the track registers with Audio,
 * whose update calls fadeLongAudioUpdate until it reports that nothing moved. A pause stops the
 * long piece but keeps its id, position and remaining passes, from which a resume starts it anew.
 */
#include "framework/audio/AudioTrack.h"

#include "framework/audio/Audio.h"

#include <cmath>

AudioTrack::AudioTrack(std::unique_ptr<AudioList> audioList, double volumeMod)
    : _volumeMod(volumeMod), _audioList(std::move(audioList)) {}

AudioTrack::~AudioTrack() {
    // The mixer holds a plain pointer to this track, so it must let go before the members are
    // destroyed.
    Audio::removeFadingTrack(this);
    if (_sequence) {
        // Disconnected before the stop, so that no completion can call into a track that is being
        // destroyed.
        _sequence->completion.disconnect();
        if (_sequence->playing) _sequence->playing->stop();
    }
    stopShortAudio();
    for (auto& [id, ch] : _audioChannels)
        ch->stop();
    stopBothLongChannels();
}

// ---- levels

double AudioTrack::trackLevel() const {
    // A volume of 0.5, a mod of 0.8 and a master volume of 0.5 give 0.2.
    return _volume * _volumeMod * Audio::masterVolume();
}

double AudioTrack::presentListFactor() const {
    if (!_audioList || _currentLongAudioID == -1) return 1;
    const double v = _audioList->volumeOf(_currentLongAudioID);
    return v != 0 ? v : 1;
}

void AudioTrack::setVolume(double value) {
    _volume = value;
    reapplyLevel();
}

void AudioTrack::setVolumeMod(double value) {
    _volumeMod = value;
    reapplyLevel();
}

// The call volume is left out on purpose: a piece started quietly takes its full level at the first change,
// and from then on the screens steer it with volumeMod alone.
void AudioTrack::reapplyLevel() {
    // During a fade the channel takes this as a new target for the time left; otherwise the level
    // jumps. The outgoing piece of a blend is left alone.
    _currentLongAudioChannel.setVolume(trackLevel() * presentListFactor());
}

double AudioTrack::currentShortAudioLevel() const {
    if (_volume == 0 || !_currentShortAudio) return 0;
    // The mean of both peaks over the track's own volume: peaks of 0.3 and 0.5 at volume 0.5 give
    // 0.8. The check above keeps a volume of 0 out of the division.
    return (_currentShortAudio->leftPeak() + _currentShortAudio->rightPeak()) / 2 / _volume;
}

// Gives null without a list, an entry or a loadable file. A long piece ignores a null sound and
// the old one plays on, while a numbered channel falls silent.
std::shared_ptr<gw::Sound> AudioTrack::soundOfEntry(int audioID) const {
    if (!_audioList) return nullptr;
    const auto* e = _audioList->entry(audioID);
    if (!e) return nullptr;
    if (const auto* file = std::get_if<std::string>(e)) return Audio::loadSound(*file);
    if (const auto* cls = std::get_if<AudioClass>(e)) return cls->create();
    return nullptr;
}

// ---- one-shots

AudioTrack::Handle AudioTrack::playShortAudioFile(const std::string& audioFile, double volume,
                                                  double startTime, double pan) {
    if (audioFile.empty()) return nullptr;
    auto sound = Audio::loadSound(audioFile);
    if (!sound) return nullptr;
    // The level is fixed here, and later track volume changes do not reach it. Just the latest
    // one-shot is remembered, so stopShortAudio cannot stop an earlier one that still plays.
    _currentShortAudio = sound->play(startTime, 0, volume * trackLevel(), pan);
    return _currentShortAudio;
}

AudioTrack::Handle AudioTrack::playShortAudioClass(const AudioClass& audioClass, double volume,
                                                   double startTime, double pan) {
    auto sound = audioClass.create();
    if (!sound) return nullptr;
    _currentShortAudio = sound->play(startTime, 0, volume * trackLevel(), pan);
    return _currentShortAudio;
}

AudioTrack::Handle AudioTrack::playShortAudioID(int audioID, double volume, double startTime, double pan) {
    if (!_audioList) return nullptr;
    const auto* e = _audioList->entry(audioID);
    if (!e) return nullptr;
    // The list volume is folded into the call volume, and the play methods below add the track
    // level: a call at 0.5 with a list volume of 1.5 and a track level of 0.4 plays at 0.3.
    const double v = volume * _audioList->volumeOf(audioID);
    if (const auto* file = std::get_if<std::string>(e)) return playShortAudioFile(*file, v, startTime, pan);
    if (const auto* cls = std::get_if<AudioClass>(e)) return playShortAudioClass(*cls, v, startTime, pan);
    return nullptr;
}

void AudioTrack::stopShortAudio() {
    if (!_currentShortAudio) return;
    _currentShortAudio->stop();
    _currentShortAudio.reset();
}

// ---- one-shot sequences

void AudioTrack::playShortAudioList(std::vector<ShortAudioItem> audioClassList, double volume,
                                    std::function<void()> callback) {
    // A new list replaces a running one, whose callback is dropped uncalled. Disconnecting first
    // keeps the stop from moving the old sequence on.
    if (_sequence) {
        _sequence->completion.disconnect();
        if (_sequence->playing) _sequence->playing->stop();
        _sequence.reset();
    }
    if (audioClassList.empty()) {
        // An empty list counts as finished at once.
        if (callback) callback();
        return;
    }
    _sequence = std::make_unique<Sequence>();
    _sequence->items = std::move(audioClassList);
    _sequence->volume = volume;
    _sequence->callback = std::move(callback);
    playSequenceHead();
}

// Plays the front item and waits for its completion signal. The item goes through the one-shot
// methods, so it also becomes the current short audio.
void AudioTrack::playSequenceHead() {
    auto& seq = *_sequence;
    const double v = seq.volume;
    Handle handle = std::visit(
        [&](const auto& item) -> Handle {
            using T = std::decay_t<decltype(item)>;
            if constexpr (std::is_same_v<T, int>)
                return playShortAudioID(item, v);
            else if constexpr (std::is_same_v<T, AudioClass>)
                return playShortAudioClass(item, v);
            else
                return playShortAudioFile(item, v);
        },
        seq.items.front());
    // An item that cannot be played ends the whole sequence: later items are not tried, but the
    // callback still runs. endSequence destroys what seq refers to, so seq must not be used after
    // it.
    if (!handle) {
        endSequence();
        return;
    }
    seq.playing = handle;
    seq.completion = handle->complete().add([this] { onSequenceSoundComplete(); });
}

void AudioTrack::onSequenceSoundComplete() {
    if (!_sequence) return;
    _sequence->completion.disconnect();
    _sequence->playing.reset();
    // The item that just finished is at the front, because items leave the list only here.
    _sequence->items.erase(_sequence->items.begin());
    if (_sequence->items.empty())
        endSequence();
    else
        playSequenceHead();
}

void AudioTrack::endSequence() {
    // The callback may start the next sequence.
    auto callback = std::move(_sequence->callback);
    // The callback was moved out because this destroys its holder. Resetting after the call
    // instead would wipe out a sequence that the callback had started.
    _sequence.reset();
    if (callback) callback();
}

// ---- numbered channels

int AudioTrack::createAudioChannel() {
    // The counter begins at 1 and is raised first, so the first id is 2. Ids of destroyed channels
    // are not given out again.
    const int id = ++_audioChannelIDCounter;
    _audioChannels.emplace(id, std::make_unique<AudioChannel>());
    return id;
}

void AudioTrack::destroyAudioChannel(int audioChannelID) {
    auto it = _audioChannels.find(audioChannelID);
    if (it == _audioChannels.end()) return;
    it->second->stop();
    _audioChannels.erase(it);
}

AudioChannel* AudioTrack::numberedChannel(int audioChannelID) {
    auto it = _audioChannels.find(audioChannelID);
    return it == _audioChannels.end() ? nullptr : it->second.get();
}

void AudioTrack::playOnChannel(AudioChannel& ch, const std::shared_ptr<gw::Sound>& sound, double level,
                               int loops) {
    // play replaces the channel's handle, so the old sound has to be stopped while it can still be
    // reached.
    ch.stop();
    ch.play(sound, level, loops);
}

void AudioTrack::playAudioChannelID(int audioChannelID, int audioID, double volume, int loops) {
    auto* ch = numberedChannel(audioChannelID);
    // An id without an entry leaves the channel's present sound playing.
    if (!ch || !_audioList || !_audioList->entry(audioID)) return;
    playOnChannel(*ch, soundOfEntry(audioID), volume * _audioList->volumeOf(audioID) * trackLevel(), loops);
    // Remembered so that later volume changes and fades can include the list volume again.
    ch->currentAudioID = audioID;
}

void AudioTrack::playAudioChannelClass(int audioChannelID, const AudioClass& audioClass, double volume,
                                       int loops) {
    auto* ch = numberedChannel(audioChannelID);
    if (!ch) return;
    playOnChannel(*ch, audioClass.create(), volume * trackLevel(), loops);
    // With 0 here, later volume changes and fades leave the list volume out.
    ch->currentAudioID = 0;
}

void AudioTrack::stopAudioChannel(int audioChannelID) {
    if (auto* ch = numberedChannel(audioChannelID)) ch->stop();
}

void AudioTrack::setAudioChannelVolume(int audioChannelID, double volume) {
    auto* ch = numberedChannel(audioChannelID);
    if (!ch) return;
    double level = volume * trackLevel();
    if (ch->currentAudioID != 0 && _audioList) level *= _audioList->volumeOf(ch->currentAudioID);
    ch->setVolume(level);
}

void AudioTrack::fadeAudioChannelToVolume(int audioChannelID, double volume, double fadeTime) {
    auto* ch = numberedChannel(audioChannelID);
    if (!ch) return;
    double level = volume * trackLevel();
    if (ch->currentAudioID != 0 && _audioList) level *= _audioList->volumeOf(ch->currentAudioID);
    // A fade time of 0 or less jumps straight to the level and leaves no fade to register.
    ch->fadeToVolume(level, fadeTime);
    // The mixer steps numbered channels with the long audio, so their fades run too.
    if (ch->isFading()) Audio::addFadingTrack(this);
}

// ---- the long piece

void AudioTrack::playLongAudioID(int audioID, double volume, double crossFadeTime, int loops,
                                 bool rememberPosition, double startTime, double resetStartTime) {
    // Asking for the current id changes nothing, not even volume or loops, so a repeated request
    // does not restart the piece. resumeLongAudio has to clear the id first for this reason.
    if (audioID == _currentLongAudioID) return;
    if (!_audioList || !_audioList->entry(audioID)) return;
    playLongAudioSound(soundOfEntry(audioID), volume, crossFadeTime, loops, rememberPosition, startTime,
                       resetStartTime, audioID);
}

void AudioTrack::playLongAudioFile(const std::string& audioFile, double volume, double crossFadeTime,
                                   int loops, bool rememberPosition, double startTime, double resetStartTime,
                                   int audioID) {
    playLongAudioSound(audioFile.empty() ? nullptr : Audio::loadSound(audioFile), volume, crossFadeTime,
                       loops, rememberPosition, startTime, resetStartTime, audioID);
}

void AudioTrack::playLongAudioClass(const AudioClass& audioClass, double volume, double crossFadeTime,
                                    int loops, bool rememberPosition, double startTime, double resetStartTime,
                                    int audioID) {
    playLongAudioSound(audioClass.create(), volume, crossFadeTime, loops, rememberPosition, startTime,
                       resetStartTime, audioID);
}

void AudioTrack::playLongAudioSound(const std::shared_ptr<gw::Sound>& audioSound, double volume,
                                    double crossFadeTime, int loops, bool rememberPosition, double startTime,
                                    double resetStartTime, int audioID) {
    // A sound that could not be had leaves the present piece and all state as they were.
    if (!audioSound) return;
    _currentLongAudioVolume = volume;
    double level = volume * trackLevel();
    if (audioID != -1) {
        if (_audioList) level *= _audioList->volumeOf(audioID);
        if (rememberPosition) {
            auto it = _longAudioPositions.find(audioID);
            // The stored position overrides the caller's startTime; a piece with none stored
            // starts at 0.
            startTime = it == _longAudioPositions.end() ? 0 : it->second;
        }
        _currentLongAudioID = audioID;
    }
    // A stop still pending from a fade-out would otherwise end the new piece once its own fade is
    // over.
    _longAudioFadingAndStopping = false;
    // There are just two long channels, so a start in the middle of a blend cuts off the older
    // piece.
    _previousLongAudioChannel.stop();
    _previousLongAudioChannel.cancelFade();

    if (crossFadeTime != 0) {
        if (_currentLongAudioChannel.channel) {
            // The transfer takes the volume the handle has now, so a piece caught at 0.4 while
            // still rising fades from 0.4 down to 0.
            _previousLongAudioChannel.transferSoundFrom(_currentLongAudioChannel);
            _previousLongAudioChannel.fadeToVolume(0, crossFadeTime);
        }
        // Starts silent and rises in a line: a level of 0.6 with a crossFadeTime of 2 stands at
        // 0.15 after a frameTime of 0.5.
        _currentLongAudioChannel.play(audioSound, 0, loops, startTime, resetStartTime);
        _currentLongAudioChannel.fadeToVolume(level, crossFadeTime);
        // Without this nothing would step the fade, and the new piece would stay silent.
        Audio::addFadingTrack(this);
    } else {
        // A fade left running would steer the new piece toward the old target.
        _currentLongAudioChannel.stop();
        _currentLongAudioChannel.cancelFade();
        _currentLongAudioChannel.play(audioSound, level, loops, startTime, resetStartTime);
    }
    _isPlayingLongAudio = true;
}

void AudioTrack::prepareLongAudioID(int audioID) const {
    if (!_audioList) return;
    const auto* e = _audioList->entry(audioID);
    // Only file entries are prepared; an unknown id or an embedded sound is passed over.
    if (const auto* file = e ? std::get_if<std::string>(e) : nullptr) prepareLongAudioFile(*file);
}

bool AudioTrack::isLongAudioIDPreparing(int audioID) const {
    const auto* e = _audioList ? _audioList->entry(audioID) : nullptr;
    const auto* file = e ? std::get_if<std::string>(e) : nullptr;
    return file && Audio::isSoundPreparing(*file);
}

void AudioTrack::prepareLongAudioFile(const std::string& audioFile) const {
    Audio::prepareSound(audioFile);
}

uint32_t AudioTrack::getLongAudioPosition() const {
    const double p = _currentLongAudioChannel.position();
    // Cuts to a whole number, 12.7 to 12, and gives 0 when no sound has been played.
    return p > 0 ? static_cast<uint32_t>(std::floor(p)) : 0;
}

void AudioTrack::storeLongAudioPosition() {
    // Positions are kept by id, so a piece played without one has nowhere to store its own.
    if (_currentLongAudioID != -1) _longAudioPositions[_currentLongAudioID] = getLongAudioPosition();
}

void AudioTrack::stopBothLongChannels() {
    _previousLongAudioChannel.stop();
    _currentLongAudioChannel.stop();
}

void AudioTrack::stopLongAudio(bool remove, bool forgetLongAudioID) {
    stopBothLongChannels();
    // A pause keeps the id, since resumeLongAudio needs it to find the piece.
    if (forgetLongAudioID) _currentLongAudioID = -1;
    _longAudioFadingAndStopping = false;
    _isPlayingLongAudio = false;
    // Numbered channels share this registration, so the track stays listed while one of them still
    // fades.
    if (remove && !anyNumberedChannelFading()) Audio::removeFadingTrack(this);
}

bool AudioTrack::anyNumberedChannelFading() const {
    // A fade on a channel without a handle does not step, so it must not keep the track listed.
    for (auto& [id, ch] : _audioChannels)
        if (ch->isFading() && ch->channel) return true;
    return false;
}

void AudioTrack::fadeLongAudio(double volume, double fadeTime) {
    _currentLongAudioChannel.fadeToVolume(volume * trackLevel() * presentListFactor(), fadeTime);
    // A new fade takes back a stop that an earlier fade-out had pending.
    _longAudioFadingAndStopping = false;
    Audio::addFadingTrack(this);
}

void AudioTrack::fadeOutAndStopLongAudio(double fadeTime) {
    // Has to come before the flag is set below, since fadeLongAudio clears it. With a time of 0
    // the level drops at once and the stop follows at the next update.
    fadeLongAudio(0, fadeTime);
    _currentLongAudioID = -1; // the same piece may start again at once, as a new start
    _longAudioFadingAndStopping = true;
}

bool AudioTrack::fadeLongAudioUpdate(double frameTime) {
    bool longStepped = _previousLongAudioChannel.fadeUpdate(frameTime);
    // A piece that has faded out of a blend would otherwise hold a mixer channel, silent, until the next
    // start.
    if (longStepped && !_previousLongAudioChannel.isFading() && _previousLongAudioChannel.volume() == 0)
        _previousLongAudioChannel.stop();
    // The step stands before the || so that it runs even when the previous channel has already
    // stepped.
    longStepped = _currentLongAudioChannel.fadeUpdate(frameTime) || longStepped;
    bool numberedStepped = false;
    for (auto& [id, ch] : _audioChannels)
        numberedStepped = ch->fadeUpdate(frameTime) || numberedStepped;
    // The stop comes one call after the last step: a fade of 0.1 at a frameTime of 0.05 steps
    // twice, and the third call finds nothing to step and stops both channels.
    if (!longStepped && _longAudioFadingAndStopping) {
        stopBothLongChannels();
        _currentLongAudioID = -1;
        _longAudioFadingAndStopping = false;
        _isPlayingLongAudio = false;
    }
    // True makes Audio::update drop the track, so running numbered fades must hold it back as
    // well.
    return !longStepped && !numberedStepped;
}

void AudioTrack::pauseLongAudio() {
    if (_isLongAudioPaused || !_isPlayingLongAudio) return;
    // Read before the stop, because a stopped channel no longer counts as having ended by itself.
    _pausedPieceEnded = _currentLongAudioChannel.hasEnded();
    _pausedPassesLeft = _currentLongAudioChannel.passesAfterPresent();
    storeLongAudioPosition();
    // Keeps the id for the resume and clears the playing flag, so that a piece started during the
    // pause can be told apart.
    stopLongAudio(true, false);
    _isLongAudioPaused = true;
}

void AudioTrack::resumeLongAudio() {
    if (!_isLongAudioPaused) return;
    _isLongAudioPaused = false;
    // A piece started during the pause plays on; one that had ended by itself stays ended.
    if (_isPlayingLongAudio || _pausedPieceEnded) return;
    const int audioID = _currentLongAudioID;
    // Cleared so that playLongAudioID does not take the restart for a repeated request.
    _currentLongAudioID = -1;
    // A piece without an id, or one that was fading out to a stop, is not taken up again.
    if (audioID == -1) return;

    // Continue with the passes the piece had left: from a non-zero position the first pass is the rest of the
    // interrupted one and the loop point then plays loops + 1 times.
    int loops = gw::LOOP_FOREVER;
    if (_pausedPassesLeft < gw::LOOP_FOREVER) {
        auto it = _longAudioPositions.find(audioID);
        const bool fromStart = it == _longAudioPositions.end() || it->second == 0;
        // With 3 passes left, a resume at a non-zero position passes 2: the rest of the
        // interrupted pass, then 2 + 1 from the loop point. At position 0 it passes 3, the full
        // present pass and 3 repeats. With none left, -1 plays just the rest.
        loops = fromStart ? _pausedPassesLeft : _pausedPassesLeft - 1;
    }
    // Asking for the remembered position picks up the one stored by the pause. Without a
    // cross-fade the piece returns at its call volume, so a blend or fade cut by the pause is not
    // continued.
    playLongAudioID(audioID, _currentLongAudioVolume, 0, loops, true, 0,
                    _currentLongAudioChannel.resetStartTime);
}
