#pragma once

#include "almanac/juhlapaivatiedot.h"
#include "almanac/vaalimoduli.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <QDateTime>
#include <QTimeZone>

// Tests of the month canvas run at a fixed moment, with the holiday and election lists built as
// after start-up.
class KalenteriTesti : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nimipaivatiedot::juhlapaivatiedotLuoJuhlapaivat();
        if (vaalimoduli::gvaalipaivat().isEmpty()) {
            vaalimoduli::vaalitiedotLuoVaalipaivat();
        }
        asetaNyt(2021, 2, 17);
    }
    void TearDown() override
    {
        platform::clock::setNow({});
    }

    static void asetaNyt(int vuosi, int kuukausi, int paiva)
    {
        const QDateTime nyt(QDate(vuosi, kuukausi, paiva), QTime(12, 0));
        platform::clock::setNow([nyt] {
            return nyt;
        });
    }
};
