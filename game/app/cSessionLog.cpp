/*
 * Builds the session's XML tree in memory and writes it out in one step at the end. Start has to
 * come first, because it clears the document and names the root that LogEvent appends to and
 * Finish stamps. The time stamps all come from mClock, so replacing it controls them together.
 */
#include "app/cSessionLog.h"

#include "platform/SafeFile.h"
#include "vpwError.h"
#include "vpwFile.h"
#include "vpwText.h"
#include "vpwXMLEntity.h"

namespace Rada
{

cSessionLog::cSessionLog() : mClock([] { return TimeStamp(); }) {}

void cSessionLog::Start(const char* theProductName, const char* theProductVersion)
{
    mDocument.Clear();
    vpwXMLEntity* xRoot = mDocument.Root();
    xRoot->Name = "Session";
    xRoot->SetAttribute("ProductName", theProductName);
    xRoot->SetAttribute("ProductVersion", theProductVersion);
    xRoot->SetAttribute("SessionStart", mClock());
}

vpwXMLEntity* cSessionLog::LogEvent(const char* theEvent)
{
    vpwXMLEntity* xEvent = mDocument.Root()->AddChild(theEvent);
    xEvent->SetAttribute("Stamp", mClock());
    return xEvent;
}

bool cSessionLog::Finish(const std::string& theFileName)
{
    try
    {
        mDocument.Root()->SetAttribute("SessionEnd", mClock());
        std::string error;
        return SafeFile::Replace(
            theFileName, std::string(),
            [this](const std::string& theTemporary)
            {
                vpwFile f;
                if (f.Create(theTemporary.c_str()) != ERR_OK)
                    return false;
                mDocument.Write(f);
                // The result of closing counts too, so a file that fails only at this point is
                // still reported as not written.
                return f.Close() == ERR_OK;
            },
            error);
    }
    catch (const vpwError&)
    {
        return false;
    }
}

} // namespace Rada
