// ΔT = TT − UT1, the Earth's rotation against uniform time, as observed: the
// value at 1 January (0h UT) of each year from 1898 to 2026, in seconds.
// Facts, not computed: the generator (generator/ephemeris.cpp) interpolates
// them linearly within the years and joins its long-term model after the last
// one.  This file includes nothing of nongli.
//
// Sources (the IERS Rapid Service/Prediction Center at the U.S. Naval
// Observatory, https://maia.usno.navy.mil/products/deltaT):
//   1898..1973  historic_deltat.data, "Historic Delta T and LOD" from
//               McCarthy and Babcock (1986), half-yearly values 1657.0..1984.5,
//               to 0.01 s; the value at each year's .0;
//   1974..2026  deltat.data, monthly determinations of TT − UT1 since 1973
//               (from the IERS's UT1 − UTC and TAI − UTC), to 0.0001 s; the
//               row of 1 January.
// Where both files give a year (1974..1984) they agree within 0.003 s.
#pragma once

namespace nongli::observed {

struct DeltaT {
  int year;        // the value at 1 January of this year, 0h UT
  double seconds;  // TT − UT1
};

// clang-format off
inline constexpr DeltaT kDeltaT[] = {
    {1898, -4.68}, {1899, -3.72}, {1900, -2.70}, {1901, -1.48}, {1902, -0.08},  // 1898
    {1903, 1.26}, {1904, 2.59}, {1905, 3.92}, {1906, 5.20}, {1907, 6.29},  // 1903
    {1908, 7.68}, {1909, 9.13}, {1910, 10.38}, {1911, 11.64}, {1912, 13.23},  // 1908
    {1913, 14.69}, {1914, 16.00}, {1915, 17.19}, {1916, 18.19}, {1917, 19.13},  // 1913
    {1918, 20.14}, {1919, 20.86}, {1920, 21.41}, {1921, 22.06}, {1922, 22.51},  // 1918
    {1923, 23.01}, {1924, 23.46}, {1925, 23.63}, {1926, 23.95}, {1927, 24.39},  // 1923
    {1928, 24.34}, {1929, 24.10}, {1930, 24.02}, {1931, 23.98}, {1932, 23.89},  // 1928
    {1933, 23.93}, {1934, 23.88}, {1935, 23.91}, {1936, 23.76}, {1937, 23.91},  // 1933
    {1938, 23.96}, {1939, 24.04}, {1940, 24.35}, {1941, 24.82}, {1942, 25.30},  // 1938
    {1943, 25.77}, {1944, 26.27}, {1945, 26.76}, {1946, 27.27}, {1947, 27.77},  // 1943
    {1948, 28.25}, {1949, 28.70}, {1950, 29.15}, {1951, 29.57}, {1952, 29.97},  // 1948
    {1953, 30.36}, {1954, 30.72}, {1955, 31.07}, {1956, 31.35}, {1957, 31.68},  // 1953
    {1958, 32.17}, {1959, 32.67}, {1960, 33.15}, {1961, 33.58}, {1962, 33.99},  // 1958
    {1963, 34.47}, {1964, 35.03}, {1965, 35.74}, {1966, 36.55}, {1967, 37.43},  // 1963
    {1968, 38.29}, {1969, 39.20}, {1970, 40.18}, {1971, 41.17}, {1972, 42.23},  // 1968
    {1973, 43.37}, {1974, 44.4841}, {1975, 45.4761}, {1976, 46.4567}, {1977, 47.5214},  // 1973
    {1978, 48.5344}, {1979, 49.5862}, {1980, 50.5387}, {1981, 51.3808}, {1982, 52.1668},  // 1978
    {1983, 52.9565}, {1984, 53.7882}, {1985, 54.3427}, {1986, 54.8713}, {1987, 55.3222},  // 1983
    {1988, 55.8197}, {1989, 56.3000}, {1990, 56.8553}, {1991, 57.5653}, {1992, 58.3092},  // 1988
    {1993, 59.1218}, {1994, 59.9845}, {1995, 60.7853}, {1996, 61.6287}, {1997, 62.2950},  // 1993
    {1998, 62.9659}, {1999, 63.4673}, {2000, 63.8285}, {2001, 64.0908}, {2002, 64.2998},  // 1998
    {2003, 64.4734}, {2004, 64.5736}, {2005, 64.6876}, {2006, 64.8452}, {2007, 65.1464},  // 2003
    {2008, 65.4573}, {2009, 65.7768}, {2010, 66.0699}, {2011, 66.3246}, {2012, 66.6030},  // 2008
    {2013, 66.9069}, {2014, 67.2810}, {2015, 67.6439}, {2016, 68.1024}, {2017, 68.5927},  // 2013
    {2018, 68.9676}, {2019, 69.2202}, {2020, 69.3612}, {2021, 69.3594}, {2022, 69.2945},  // 2018
    {2023, 69.2039}, {2024, 69.1752}, {2025, 69.1377}, {2026, 69.1099},  // 2023
};
// clang-format on

// The standard error of ΔT predicted beyond the last observation, in seconds
// (HM Nautical Almanac Office, "ΔT & lod from −2000 to +2500",
// http://astro.ukho.gov.uk/nao/lvm/, the error column of its table for the
// extrapolation of Morrison, Stephenson, Hohenkerk and Zawilski, Proc. R. Soc.
// A 477: 20200776, 2021).  Taken here as one standard deviation at each
// year, linear between them, growing from 0 at the last observation.
struct DeltaTError {
  int year;
  double sigma;
};

inline constexpr DeltaTError kPredictedDeltaTError[] = {
    {2030, 2}, {2040, 4}, {2050, 6}, {2100, 10}, {2200, 20},
};

}  // namespace nongli::observed
