#pragma once

#include "engine/scene/Script.hpp"
#include "engine/services/ConfigFile.hpp"
#include "script/Types.hpp"

#include <array>
#include <optional>
#include <string>

namespace app {

/// The app-wide settings: one object for the whole run, the autoload named
/// "Option", created and loaded before any screen. Keeps the vibration
/// switch and three outfit numbers in `config.cfg` in the data directory,
/// sections "system" and "background"; everything else in the file is kept
/// and written back untouched.
///
/// The outfit fields always hold 1 to 8, whatever the file says, so every
/// screen may pick one of the eight outfit pictures with them. A value the
/// file holds that does not fit (a number outside 1 to 8, text, a fraction)
/// stays in the file as the user wrote it until the field is changed.
class Option : public ::vantor::Script {
  public:
    static constexpr int kOutfits = 8;

    bool vibration = true;
    int orvane_bg = 5;
    int tessik_bg = 3;
    int another_orvane_bg = 8;
    /// Where the settings file lives; set from the data directory when the
    /// object starts.
    std::string save_path;
    /// The in-memory copy of the settings file: everything read from it,
    /// plus what saveData has put in.
    ::vantor::ConfigFile save_tmp;

    /// Start: reads the settings file into the copy, then loadData.
    void ready() override;
    /// Sets each field from the copy; a key the copy lacks, or holds a value
    /// of the wrong type in, leaves its field as it is.
    void loadData();
    /// Puts the fields into the copy and replaces the file with it, when the
    /// text differs from what is on disk. A save that fails keeps the values
    /// in memory and is reported once (SceneTree::reportError: standard error
    /// on the desktop, the console in the browser); the next save tries
    /// again. A file that is there but could not be read (too large, not
    /// readable) is never written over, nor is one made read-only.
    void saveData();

    /// The outfit picture of outfit n, n kept within 1 to 8.
    static std::string outfitPicture(int n);

  private:
    struct Key;
    static const std::array<Key, 4>& keys();
    /// Per key: the field's value at the moment it was loaded from a stored
    /// value it could not take as it is. While the field still holds that,
    /// saving leaves the stored value alone.
    std::array<std::optional<Value>, 4> m_keptStored;
    /// The text of the file as last read or written: a save that would
    /// write the same leaves it alone.
    std::optional<std::string> m_onDisk;
    /// Why the file must not be written over (it could not be read), or empty.
    std::string m_keepFile;
    /// A problem has been reported since the last good save.
    bool m_told = false;
    void tell(const std::string& problem);
};

} // namespace app
