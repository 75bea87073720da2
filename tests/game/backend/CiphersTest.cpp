/*
 * Pins two ciphers and the hex decoder to fixed pairs of input and output, so that a change of
 * algorithm, key or text form shows up as a mismatch.
 */
#include "game/backend/crypto/HexEncoding.h"
#include "game/backend/crypto/TEA.h"
#include "game/backend/crypto/TovelCryptography.h"
#include "support/EngineTest.h"

namespace {

using CiphersTest = test::EngineTest;

TEST_F(CiphersTest, TeaMatchesAnIndependentImplementation) {
    EXPECT_EQ(game::TEA::Encrypt("hello", "key"), "d293180f48bbf8c8");
    EXPECT_EQ(game::TEA::Decrypt("d293180f48bbf8c8", "key"), "hello");
    EXPECT_EQ(game::TEA::Encrypt("hello", ""), "");
}

TEST_F(CiphersTest, AesMatchesAnIndependentImplementation) {
    EXPECT_EQ(game::TovelCryptography::Encrpt("1500"), "MmtmeG50NDFDY1QxViszY2kxN0JTUT09");
    EXPECT_EQ(game::TovelCryptography::Decrpt("MmtmeG50NDFDY1QxViszY2kxN0JTUT09"), "1500");
    EXPECT_ANY_THROW(game::TovelCryptography::Decrpt("not Base64"));
}

TEST_F(CiphersTest, HexSkipsAndCountsWhatIsNoPair) {
    int discarded = 0;
    // The pair 0A gives one byte; the dash and the 1 left without a partner are the two discarded
    // characters.
    EXPECT_THAT(game::HexEncoding::GetBytes("0A-1", discarded), testing::ElementsAre(0x0A));
    EXPECT_EQ(discarded, 2);
}

} // namespace
