// vpwXMLName: the name rule of the XML dialect. A name starts with A-Z, a-z,
// "_" or ":" and continues with those, digits, "-" and ".".
#pragma once

class vpwXMLName
{
public:
    static bool IsStart(char theCharacter)
    {
        return (theCharacter >= 'A' && theCharacter <= 'Z') || (theCharacter >= 'a' && theCharacter <= 'z') ||
               theCharacter == '_' || theCharacter == ':';
    }
    static bool IsPart(char theCharacter)
    {
        return IsStart(theCharacter) || (theCharacter >= '0' && theCharacter <= '9') || theCharacter == '-' ||
               theCharacter == '.';
    }
    // True for a whole text that is one name.
    static bool IsValid(const char* theText);
};
