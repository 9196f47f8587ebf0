/*
 * Turns error codes into readable names and builds the one-line text that reports a thrown error.
 * The lookup reads a constant table first, then handles a block of codes that get a number instead
 * of a name; the short constructor and Describe both go through it. A vpwError copies its texts
 * when it is constructed, so it can be caught far from where they lived. Describe works from those
 * stored members and changes nothing.
 */
#include "vpwError.h"

#include <cstdio>
#include <cstring>

namespace
{
// Name points at a string literal, so it stays valid for the whole run and is not freed.
struct CodeName
{
    int32_t Code;
    const char* Name;
};

// Takes the value and its spelling from one token, so the two cannot drift apart. The # operator
// uses the argument as written, so the text stays the ERR_ name even if the constant is itself a
// macro.
#define VPW_NAME(code)                                                                                       \
    {                                                                                                        \
        code, #code                                                                                          \
    }
// Searched from the top, so of two entries with equal values the earlier one would name both. A
// code without an entry is reported as "?" unless it lies in the ERR_APP_ range.
const CodeName CODE_NAMES[] = {
    VPW_NAME(ERR_OK),
    VPW_NAME(ERR_FAILED),
    VPW_NAME(ERR_BAD_FOLDER),
    VPW_NAME(ERR_CANT_GET_FILESIZE),
    VPW_NAME(ERR_CANT_GET_FILEPOS),
    VPW_NAME(ERR_CANT_SEEK_FILE),
    VPW_NAME(ERR_CANT_CREATE_FILE),
    VPW_NAME(ERR_CANT_OPEN_FILE),
    VPW_NAME(ERR_CANT_READ_FILE),
    VPW_NAME(ERR_CANT_WRITE_FILE),
    VPW_NAME(ERR_CANT_CLOSE_FILE),
    VPW_NAME(ERR_OUT_OF_MEMORY),
    VPW_NAME(ERR_FATAL_ERROR),
    VPW_NAME(ERR_ASSERT),
    VPW_NAME(ERR_WIN32_ERROR),
    VPW_NAME(ERR_BUFFER_UNDERRUN),
    VPW_NAME(ERR_INVALID_CRC),
    VPW_NAME(ERR_SOCKET_ERROR),
    VPW_NAME(ERR_UNBOUND_SOCKET),

    VPW_NAME(ERR_KF_CANT_CREATE),
    VPW_NAME(ERR_KF_CANT_OPEN),
    VPW_NAME(ERR_KF_CANT_GET_SIZE),
    VPW_NAME(ERR_KF_CANT_WRITE),
    VPW_NAME(ERR_KF_CANT_READ),
    VPW_NAME(ERR_KF_CANT_CLOSE),
    VPW_NAME(ERR_KF_BAD_TYPE),
    VPW_NAME(ERR_KF_WRONG_MODE),
    VPW_NAME(ERR_KF_EOF),

    VPW_NAME(ERR_ID_UNSUPPORTED),
    VPW_NAME(ERR_ID_EMPTYIMAGE),
    VPW_NAME(ERR_ID_OUTOFBOUNDS),
    VPW_NAME(ERR_ID_CANTCREATESKELETON),
    VPW_NAME(ERR_ID_CANTLOADIMAGE),
    VPW_NAME(ERR_ID_WRONGTYPE),
    VPW_NAME(ERR_ID_UNKNOWNFILETYPE),
    VPW_NAME(ERR_ID_CANTSAVEIMAGE),
    VPW_NAME(ERR_ID_COMPRESSED),
    VPW_NAME(ERR_ID_CANTCREATEHISTOGRAM),
    VPW_NAME(ERR_ID_LZWERROR),
    VPW_NAME(ERR_ID_CANTCREATECROPIMAGE),
    VPW_NAME(ERR_ID_IMAGEWONTFIT),
    VPW_NAME(ERR_ID_CANTCOMPRESS),
    VPW_NAME(ERR_ID_CANTCREATESCALEDIMAGE),
    VPW_NAME(ERR_ID_CANTCREATEBORDEREDIMAGE),
    VPW_NAME(ERR_ID_CANTCOPYIMAGE),
    VPW_NAME(ERR_ID_CANTCREATEFIXATEIMAGE),
    VPW_NAME(ERR_ID_WRONGSIZE),
    VPW_NAME(ERR_ID_CANTCREATEBUFFER),
    VPW_NAME(ERR_ID_CANTCREATEMIXIMAGE),
    VPW_NAME(ERR_ID_CANTCREATEROTATEDIMAGE),
    VPW_NAME(ERR_ID_COMPRESSION_ERROR),

    VPW_NAME(ERR_F_CANT_CREATE),
    VPW_NAME(ERR_F_CANT_OPEN),
    VPW_NAME(ERR_F_CANT_CLOSE),
    VPW_NAME(ERR_F_CANT_GET_SIZE),
    VPW_NAME(ERR_F_CANT_GET_POS),
    VPW_NAME(ERR_F_CANT_SET_POS),
    VPW_NAME(ERR_F_CANT_READ),
    VPW_NAME(ERR_F_CANT_WRITE),
    VPW_NAME(ERR_F_EMPTY_FILE),

    VPW_NAME(ERR_LZ_BUFFEROVERRUN),
    VPW_NAME(ERR_TSVF_EOF),

    VPW_NAME(ERR_VPWDB_CANT_OPEN_DATABASE),
    VPW_NAME(ERR_VPWDB_CANT_CLOSE_DATABASE),
    VPW_NAME(ERR_VPWDB_CANT_OPEN_RECORDSET),
    VPW_NAME(ERR_VPWDB_CANT_CLOSE_RECORDSET),
    VPW_NAME(ERR_VPWDB_CANT_GET_FIELDS),
    VPW_NAME(ERR_VPWDB_CANT_ADD_RECORD),
    VPW_NAME(ERR_VPWDB_CANT_PUT_FIELDS),
    VPW_NAME(ERR_VPWDB_CANT_UPDATE_RECORD),
    VPW_NAME(ERR_VPWDB_CANT_MOVE_NEXT),
    VPW_NAME(ERR_VPWDB_CANT_MOVE_PREVIOUS),
    VPW_NAME(ERR_VPWDB_CANT_MOVE_FIRST),
    VPW_NAME(ERR_VPWDB_CANT_MOVE_LAST),

    VPW_NAME(ERR_VPWFILE_CANT_OPEN),
    VPW_NAME(ERR_VPWFILE_CANT_CLOSE),
    VPW_NAME(ERR_VPWFILE_CANT_READ),
    VPW_NAME(ERR_VPWFILE_CANT_WRITE),
    VPW_NAME(ERR_VPWFILE_CANT_SEEK),
    VPW_NAME(ERR_VPWFILE_CANT_TELL),

    VPW_NAME(ERR_XML_NO_XML_DOCUMENT),
    VPW_NAME(ERR_XML_ENTITY_IN_PROLOG),
    VPW_NAME(ERR_XML_PREMATURE_EOF),
    VPW_NAME(ERR_XML_MALFORMED_XML),
    VPW_NAME(ERR_XML_MISPLACED_ATTRIBUTE),
    VPW_NAME(ERR_XML_EOF_EXPECTED),
    VPW_NAME(ERR_XML_DELIMITER_EXPECTED),
    VPW_NAME(ERR_XML_ID_EXPECTED),
    VPW_NAME(ERR_XML_STRING_EXPECTED),
    VPW_NAME(ERR_XML_MISPLACED_ENTITY),
    VPW_NAME(ERR_XML_ENTITY_END_MISMATCH),
    VPW_NAME(ERR_XML_BAD_XML_VALUE_STRING),
    VPW_NAME(ERR_XML_INVALID_ID_STRING),
    VPW_NAME(ERR_XML_UNSUPPORTED_ENCODING),
    VPW_NAME(ERR_XML_INVALID_UTF8),
    VPW_NAME(ERR_XML_UNSUPPORTED_UTF8_CHAR),
};
#undef VPW_NAME
} // namespace

// The result is never null. An ERR_APP_ name lasts only until the next such lookup on the same
// thread, so copy it to keep it.
const char* ErrorName(int32_t theCode)
{
    for (const CodeName& entry : CODE_NAMES)
        if (entry.Code == theCode)
            return entry.Name;
    // Accepts 0xFF00 to 0xFFFF: 0xFF07 becomes ERR_APP_7. The second test keeps out wider values;
    // -1 also has 0xFF in bits 8 to 15, but its upper bits are set.
    if (((theCode >> 8) & 0xFF) == 0xFF && (theCode & ~0xFFFF) == 0)
    {
        // Static storage lets the pointer outlive the call, and a buffer per thread keeps threads
        // from overwriting each other's name. The longest text, ERR_APP_255, needs 12 bytes with
        // its NUL.
        thread_local char appName[32];
        std::snprintf(appName, sizeof(appName), "ERR_APP_%d", theCode & 0xFF);
        return appName;
    }
    return "?";
}

vpwError::vpwError(const char* theSourceFile, int32_t theLine, int32_t theCode, const vpwString& theMessage)
    : Code(theCode), SourceFile(theSourceFile), Line(theLine), Message(theMessage)
{
}

// Message gets its own copy of the name, so later lookups cannot change it. Describe then shows
// the name twice, as the code and as the message.
vpwError::vpwError(const char* theSourceFile, int32_t theLine, int32_t theCode)
    : Code(theCode), SourceFile(theSourceFile), Line(theLine), Message(ErrorName(theCode))
{
}

vpwString vpwError::Describe() const
{
    const char* name = ErrorName(Code);
    // The 50 covers at most 19 characters of fixed text, 11 for the line number and the NUL, so
    // Format's first buffer is large enough.
    int32_t bufferSize =
        static_cast<int32_t>(std::strlen(name) + SourceFile.Length() + Message.Length() + 50);
    vpwString text;
    // An empty message is left out together with its colon. With a message and code 0 there is no
    // error to name, so only the place and the message appear.
    if (Message.IsEmpty())
        text.Format(bufferSize, "***** Error %s in %s#%d", name, SourceFile.Text(), Line);
    else if (Code != 0)
        text.Format(bufferSize, "***** Error %s in %s#%d: %s", name, SourceFile.Text(), Line, Message.Text());
    else
        text.Format(bufferSize, "***** Error in %s#%d: %s", SourceFile.Text(), Line, Message.Text());
    return text;
}
