/*
 * Pins which build flavour the shipped configuration reports, and how endpoint addresses are put
 * together from a base that is either set by a call or read from the environment.
 */
#include <gtest/gtest.h>

#include "game/core/config/GameConfig.h"
#include "game/core/config/UrlConfig.h"

namespace {

TEST(GameConfig, ShippedBuildIsProduction) {
    EXPECT_TRUE(game::GameConfig::IsProd());
    EXPECT_FALSE(game::GameConfig::IsDev());
}

TEST(UrlConfig, EndpointsFollowTheBase) {
    // The base is given without a trailing slash, yet the joined addresses below have exactly one
    // slash at the seam.
    game::UrlConfig::SetBaseUrl("http://127.0.0.1:8080/api");
    EXPECT_EQ(game::UrlConfig::AWS_BASE_URL(), "http://127.0.0.1:8080/api/");
    EXPECT_EQ(game::UrlConfig::AWS_LOGIN(), "http://127.0.0.1:8080/api/users/login");
    EXPECT_EQ(game::UrlConfig::AWS_REFRESH_DATA(), "http://127.0.0.1:8080/api/users/refresh_data");
    EXPECT_EQ(game::UrlConfig::AWS_REPORT_ERR(), "http://127.0.0.1:8080/api/users/report_err");
    game::UrlConfig::SetOldBaseUrl("http://old/");
    EXPECT_EQ(game::UrlConfig::REFRESH_DATA(), "http://old/2016-08-15/proxy/rimehold/refresh_data/");
}

TEST(UrlConfig, BaseComesFromTheEnvironmentAndNoBaseMeansNoEndpoint) {
    setenv("SNOWFIELD_BACKEND", "http://env.example", 1);
    EXPECT_EQ(game::UrlConfig::AWS_LOGIN(), "http://env.example/users/login");
    // An empty base set by a call beats the variable, which still holds its value here, so the
    // login endpoint is an empty string and not a bare path.
    game::UrlConfig::SetBaseUrl("");
    EXPECT_EQ(game::UrlConfig::AWS_LOGIN(), "");
    EXPECT_EQ(game::UrlConfig::REFRESH_DATA(), "");
    unsetenv("SNOWFIELD_BACKEND");
}

}  // namespace
