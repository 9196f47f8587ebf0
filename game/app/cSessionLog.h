// cSessionLog: what the player did during one run, screen by screen and
// button by button, as an XML document kept in memory and written once at
// shut-down as data.xml in the player folder. Nothing is sent anywhere.
//
//     mSessionLog.Start("Tomoma deluxe", "v0.9");
//     mSessionLog.LogEvent("Button")->SetAttribute("Id", 103);
//     mSessionLog.Finish(folder + "data.xml");      // errors are ignored
//
// (The original wrote the file's path to a distributor's registry value for
// its game wrapper; there is no such wrapper on this platform, so it is left out.)
#pragma once

#include "vpwString.h"
#include "vpwXMLDocument.h"

#include <functional>
#include <string>

namespace Rada
{

class cSessionLog
{
public:
    // The time stamp source ("YYYYMMDD-hhmmss"); tests may replace it.
    using Clock = std::function<vpwString()>;

    cSessionLog();

    // Starts the document: root "Session" with the product's name, version
    // and the start time.
    void Start(const char* theProductName, const char* theProductVersion);
    // Appends an event element stamped with the current time and returns it
    // for the caller's own attributes.
    vpwXMLEntity* LogEvent(const char* theEvent);
    // Stamps the end and writes the document to theFileName (safely, replacing
    // an earlier run's file); false when writing failed.
    bool Finish(const std::string& theFileName);

    void SetClock(Clock theClock) { mClock = std::move(theClock); }
    vpwXMLDocument& Document() { return mDocument; }

private:
    vpwXMLDocument mDocument;
    Clock mClock;
};

} // namespace Rada
