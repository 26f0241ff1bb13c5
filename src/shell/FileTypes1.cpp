/*
 * Fills the three shared file types, two with no extension and one for "txt", then registers each
 * with the platform's file-type table.
 */
#include "shell/FileTypes1.h"

namespace FileTypes1 {

void initialise()
{
    pAll = {QStringLiteral("all"), {}, QStringLiteral("????"), QStringLiteral("????")};
    pText = {QStringLiteral("text"), {}, QStringLiteral("TEXT"), QStringLiteral("????")};
    pTxt = {QStringLiteral("txt"), {QStringLiteral("txt")}, QStringLiteral("TEXT"), QString()};
    for (const platform::FileType& type : {pAll, pText, pTxt})
        platform::FileTypes::define(type);
}

} // namespace FileTypes1
