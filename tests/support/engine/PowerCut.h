#pragma once

#include <QString>

#include <functional>
#include <vector>

namespace kovrel::test {

// Records what an action makes reach the disk in one folder, then rebuilds the states a power cut at any
// moment may leave there. The disk keeps what was synced and any part of what came after; a folder keeps a
// file's creation, rename or unlink only once the folder is synced.
//
// Seen are the files SQLite writes (a recording layer made SQLite's default while recording) and what the
// program syncs and renames itself (the platform's disk watch). Connections must be opened after start().
class PowerCut {
public:
    explicit PowerCut(const QString& folder);
    ~PowerCut();
    PowerCut(const PowerCut&) = delete;
    PowerCut& operator=(const PowerCut&) = delete;

    // Every file of the folder is on the disk as it stands now.
    void start();
    // Marks the moment the program says the action is done.
    void report();
    void stop();

    struct State {
        int moment = 0; // the cut came after this many recorded steps
        bool afterReport = false;
        QString name;   // how the cut was rebuilt, for a failing test's message
        QString folder; // the folder as the next start finds it
    };
    // Each rebuilt state is written into a new folder under into, handed to check, and removed.
    void eachState(const QString& into, const std::function<void(const State&)>& check) const;

    int steps() const;

    // The first answer to sql of a database file as a start finds it (a journal left hot is rolled back).
    static QString answer(const QString& file, const char* sql);

    struct Model;

private:
    Model* m;
};

} // namespace kovrel::test
