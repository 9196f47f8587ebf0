// vpwError: the one error type of the program. Failed invariants (VPW_ASSERT)
// and failed calls that return an error code (VPW_CHECK) throw it by value;
// catch it by reference. Describe() gives the one-line text for message boxes.
#pragma once

#include "vpwErrorCodes.h"
#include "vpwString.h"

class vpwError
{
public:
    vpwError(const char* theSourceFile, int32_t theLine, int32_t theCode, const vpwString& theMessage);
    // Stores the code's ERR_ name as the message.
    vpwError(const char* theSourceFile, int32_t theLine, int32_t theCode);

    vpwString Describe() const;

    int32_t Code;
    vpwString SourceFile;
    int32_t Line;
    vpwString Message;
};

// Throws ERR_ASSERT with the expression's source text when the expression is false.
#define VPW_ASSERT(expression)                                                                               \
    do                                                                                                       \
    {                                                                                                        \
        if (!(expression))                                                                                   \
            throw vpwError(__FILE__, __LINE__, ERR_ASSERT, #expression);                                     \
    } while (0)

// As VPW_ASSERT, with the message given as text (for checks on arguments that
// stand for a member, whose message names the member).
#define VPW_ASSERT_TEXT(expression, text)                                                                    \
    do                                                                                                       \
    {                                                                                                        \
        if (!(expression))                                                                                   \
            throw vpwError(__FILE__, __LINE__, ERR_ASSERT, text);                                            \
    } while (0)

// Evaluates a call that returns an error code and throws a non-zero result,
// with the call's source text as message.
#define VPW_CHECK(call)                                                                                      \
    do                                                                                                       \
    {                                                                                                        \
        int32_t vpwCheckResult = (call);                                                                     \
        if (vpwCheckResult != ERR_OK)                                                                        \
            throw vpwError(__FILE__, __LINE__, vpwCheckResult, #call);                                       \
    } while (0)
