001 A2 8O               Botswana                      AF  ,...,..,,,         /
002 A3                  Tonga                         O   ,...,..,,,         /
003 A4                  Oman                          A   ,...,..,,,         /
004 A5                  Bhutan                        A   ,...,..,,,         /
005 A6                  United Arab Emirates          A   ,...,..,,,         /
006 A7                  Qatar                         A   ,...,..,,,         /
007 A9                  Bahrain                       A   ,...,..,,,         /
008 AP AQ-S 6P-S        Pakistan                      A   ,...,..,,,         /
009 BS7H                Scarborough Reef              A   ,...,..,,,         /
010 BV/ BV0-8 BX/-8 BU2 Taiwan                        A   ,...,..,,,         /
011 BV9P                Pratas Island                 A   ,...,..,,,         /
012 BY B0-A.DLT BG-J BZ China                         A   ,...,..,,,         /
013 C2                  Nauru                         O   ,...,..,,,         /
014 C3                  Andorra                       EU  ,...,..,,,         /
015 C5                  The Gambia                    AF  ,...,..,,,         /
016 C6                  Bahamas                       NA  ,...,..,,,         /
017 C9 C8               Mozambique                    AF  ,...,..,,,         /
018 CE/ CE1-8 XQ1-9 CA/ Chile                         SA  ,...,..,,,         /
019 CE0X                San Felix & San Ambrosio      SA  ,...,..,,,         /
020 CE0Y CE0J-W CE0/-H  Easter Island                 SA  ,...,..,,,         /
021 CE0Z CE0I           Juan Fernandez Islands        SA  ,...,..,,,         /
022 CE9. ZL5A-Z AX0 VI0 Antarctica                    SA  ,...,..,,,         /
023 CM C..LO T4         Cuba                          NA  ,...,..,,,         /
024 CN 5C-G             Morocco                       AF  ,...,..,,,         /
025 CP                  Bolivia                       SA  ,...,..,,,         /
026 CT/ CS/-2.57 CT0-2  Portugal                      EU  ,...,..,,,         /
027 CT3 CQ.239 CR.39 CT9Madeira Islands               AF  ,...,..,,,         /
028 CU CR.128 CS.48 CQ8 Azores                        EU  ,...,..,,,         /
029 CX CV-W             Uruguay                       SA  ,...,..,,,         /
030 CY0                 Sable Island                  NA  ,...,..,,,         /
031 CY9                 St. Paul Island               NA  ,...,..,,,         /
032 D2 D3               Angola                        AF  ,...,..,,,         /
033 D4                  Cape Verde                    AF  ,...,..,,,         /
034 D6                  Comoros                       AF  ,...,..,,,         /
035 DL DA-K DM-R Y2-9   Germany                       EU  ,...,..,,,         /
036 DU DV-Z 4D-I        Philippines                   O   ,...,..,,,         /
037 E3                  Eritrea                       AF  ,...,..,,,         /
038 E4                  Palestine                     A   ,...,..,,,         /
039 E5.                 North Cook Islands            O   ,...,..,,,         /
040 E5                  South Cook Islands            O   ,...,..,,,         /
041 E6                  Niue                          O   ,...,..,,,         /
042 E7                  Bosnia-Herzegovina            EU  ,...,..,,,         /
043 EA/ EA0-5.7 EC/-5.7 Spain                         EU  ,...,..,,,         /
044 EA6 EB6 EC6 ED6 EF6 Balearic Islands              EU  ,...,..,,,         /
045 EA8 EF8 ED8 EC8 EB8 Canary Islands                AF  ,...,..,,,         /
046 EA9 EF9 EB9 ED9 AM9 Ceuta & Melilla               AF  ,...,..,,,         /
047 EI EJ               Ireland                       EU  ,...,..,,,         /
048 EK                  Armenia                       A   ,...,..,,,         /
049 EL 5L-M A8 D5 6Z    Liberia                       AF  ,...,..,,,         /
050 EP 9B-D EQ          Iran                          A   ,...,..,,,         /
051 ER                  Moldova                       EU  ,...,..,,,         /
052 ES                  Estonia                       EU  ,...,..,,,         /
053 ET 9E-F             Ethiopia                      AF  ,...,..,,,         /
054 EU EV-W             Belarus                       EU  ,...,..,,,         /
055 EX                  Kyrgyzstan                    A   ,...,..,,,         /
056 EY                  Tajikistan                    A   ,...,..,,,         /
057 EZ                  Turkmenistan                  A   ,...,..,,,         /
058 F/ TP-Q.HMV F0-F.L  France                        EU  ,...,..,,,         /
059 FG                  Guadeloupe                    NA  ,...,..,,,         /
060 FH                  Mayotte                       AF  ,...,..,,,         /
061 FJ                  St. Barthelemy                NA  ,...,..,,,         /
062 FK                  New Caledonia                 O   ,...,..,,,         /
063 FK. TX3.AX          Chesterfield Islands          O   ,...,..,,,         /
064 FM                  Martinique                    NA  ,...,..,,,         /
065 FO                  French Polynesia              O   ,...,..,,,         /
066 FO.                 Austral Islands               O   ,...,..,,,         /
067 FO. TX5.KS          Clipperton Island             NA  ,...,..,,,         /
068 FO.                 Marquesas Islands             O   ,...,..,,,         /
069 FP                  St. Pierre & Miquelon         NA  ,...,..,,,         /
070 FR                  Reunion Island                AF  ,...,..,,,         /
071 FS                  St. Martin                    NA  ,...,..,,,         /
072 FT5G FT0G FT2G FT4G Glorioso Islands              AF  ,...,..,,,         /
073 FT4J FT0.EJ FT2.EJ  Juan de Nova, Europa          AF  ,...,..,,,         /
074 FT5T FT0T FT2T FT4T Tromelin Island               AF  ,...,..,,,         /
075 FT5W FT0W FT4W FT8W Crozet Island                 AF  ,...,..,,,         /
076 FT5X FT0X FT2X FT4X Kerguelen Islands             AF  ,...,..,,,         /
077 FT5Z FT0Z FT2Z FT4Z Amsterdam & St. Paul Is.      AF  ,...,..,,,         /
078 FW TW               Wallis & Futuna Islands       O   ,...,..,,,         /
079 FY                  French Guiana                 SA  ,...,..,,,         /
080 G/ G..FGRXY M/-9.GX England                       EU  ,...,..,,,         /
081 GD M..DT 2D GT      Isle of Man                   EU  ,...,..,,,         /
082 GI M..IN 2I GN      Northern Ireland              EU  ,...,..,,,         /
083 I/ I0-L.TUZ IN-R.VXYItaly                         EU  ,...,..,,,         /
084 IS0 IW0U-Z IM0      Sardinia                      EU  ,...,..,,,         /
085 GJ M..HJ 2J GH      Jersey                        EU  ,...,..,,,         /
086 GM M..AMS 2..AM GS  Scotland                      EU  ,...,..,,,         /
087 GU M..PU 2U GP      Guernsey                      EU  ,...,..,,,         /
088 GW M..CW 2W GC      Wales                         EU  ,...,..,,,         /
089 H4/ H41-9           Solomon Islands               O   ,...,..,,,         /
090 H40                 Temotu Province               O   ,...,..,,,         /
091 HA HG               Hungary                       EU  ,...,..,,,         /
092 JA JE-S 7J-N 8J-N   Japan                         A   ,...,..,,,         /
093 HB/ HE1-9./ HB1-9   Switzerland                   EU  ,...,..,,,         /
094 HB0 HE0             Liechtenstein                 EU  ,...,..,,,         /
095 HC/ HC0-7.9 HD/-7.9 Ecuador                       SA  ,...,..,,,         /
096 HC8 HD8             Galapagos Islands             SA  ,...,..,,,         /
097 HH 4V               Haiti                         NA  ,...,..,,,         /
098 HI                  Dominican Republic            NA  ,...,..,,,         /
099 W/ K/-F.INO AA-G.IJKU.S.A.                        NA  ,...,..,,,         /
100 HK/ HK1-9 HJ1-9 5K3 Colombia                      SA  ,...,..,,,         /
101 HK0/ HK0N-Z HK0A-L  San Andres & Providencia      NA  ,...,..,,,         /
102 HK0. HJ0M HK0M      Malpelo Island                SA  ,...,..,,,         /
103 HL D7-9.ST 6K-N     Republic of Korea             A   ,...,..,,,         /
104 HP H..389O 3E-F     Panama                        NA  ,...,..,,,         /
105 HR HQ               Honduras                      NA  ,...,..,,,         /
106 HS E2               Thailand                      A   ,...,..,,,         /
107 HV                  Vatican City                  EU  ,...,..,,,         /
108 HZ 7Z 8Z            Saudi Arabia                  A   ,...,..,,,         /
109 J2                  Djibouti                      AF  ,...,..,,,         /
110 J3                  Grenada                       NA  ,...,..,,,         /
111 J5                  Guinea-Bissau                 AF  ,...,..,,,         /
112 J6                  St. Lucia                     NA  ,...,..,,,         /
113 J7                  Dominica                      NA  ,...,..,,,         /
114 J8                  St. Vincent                   NA  ,...,..,,,         /
115 JD1.                Minami Torishima              O   ,...,..,,,         /
116 JD1                 Ogasawara                     A   ,...,..,,,         /
117 JT JU-V             Mongolia                      A   ,...,..,,,         /
118 JW                  Svalbard                      EU  ,...,..,,,         /
119 JX                  Jan Mayen                     EU  ,...,..,,,         /
120 JY                  Jordan                        A   ,...,..,,,         /
121 KG4/ KG44           Guantanamo Bay                NA  ,...,..,,,         /
122 KH0 AH0 NH0 WH0     Mariana Islands               O   ,...,..,,,         /
123 KH1 AH1 NH1 WH1     Baker & Howland Islands       O   ,...,..,,,         /
124 KH2 WH2 AH2 NH2     Guam                          O   ,...,..,,,         /
125 KH3 AH3 NH3 WH3     Johnston Island               O   ,...,..,,,         /
126 KH4 AH4 NH4 WH4     Midway Island                 O   ,...,..,,,         /
127 KH5 AH5 NH5 WH5     Palmyra & Jarvis Islands      O   ,...,..,,,         /
128 KH6 NH7L-Z.I KH7L-W Hawaii                        O   ,...,..,,,         /
129 KH7K AH7K NH7K WH7K Kure Island                   O   ,...,..,,,         /
130 OK OL               Czech Republic                EU  ,...,..,,,         /
131 KH8 AH8 WH8 NH8     American Samoa                O   ,...,..,,,         /
132 KH8.                Swains Island                 O   ,...,..,,,         /
133 KH9 AH9 NH9 WH9     Wake Island                   O   ,...,..,,,         /
134 KL NL7H-Z AL WL NL1 Alaska                        NA  ,...,..,,,         /
135 KP1 NP1 WP1         Navassa Island                NA  ,...,..,,,         /
136 KP2 NP2 WP2         US Virgin Islands             NA  ,...,..,,,         /
137 KP4 WP.34 NP.34 KP3 Puerto Rico                   NA  ,...,..,,,         /
138 KP5 NP5 WP5         Desecheo Island               NA  ,...,..,,,         /
139 LA LB-N             Norway                        EU  ,...,..,,,         /
140 LU L1-9.VW LO-T AY-ZArgentina                     SA  ,...,..,,,         /
141 LX                  Luxembourg                    EU  ,...,..,,,         /
142 LY                  Lithuania                     EU  ,...,..,,,         /
143 LZ                  Bulgaria                      EU  ,...,..,,,         /
144 OA OB-C 4T          Peru                          SA  ,...,..,,,         /
145 OD                  Lebanon                       A   ,...,..,,,         /
146 OE                  Austria                       EU  ,...,..,,,         /
147 OH/ OH1-9 OG1-9 OG/ Finland                       EU  ,...,..,,,         /
148 OH0 OG0 OF0 OI0     Aland Islands                 EU  ,...,..,,,         /
149 OJ0                 Market Reef                   EU  ,...,..,,,         /
150 OM                  Slovak Republic               EU  ,...,..,,,         /
151 ON OO-T             Belgium                       EU  ,...,..,,,         /
152 OX XP               Greenland                     NA  ,...,..,,,         /
153 OY OW               Faroe Islands                 EU  ,...,..,,,         /
154 OZ OU-V 5P-Q        Denmark                       EU  ,...,..,,,         /
155 P2                  Papua New Guinea              O   ,...,..,,,         /
156 P4                  Aruba                         SA  ,...,..,,,         /
157 P5 P6-9             DPR of Korea                  A   ,...,..,,,         /
158 PA PB-I             Netherlands                   EU  ,...,..,,,         /
159 PJ2                 Curacao                       SA  ,...,..,,,         /
160 PJ4                 Bonaire                       SA  ,...,..,,,         /
161 PJ5 PJ6             Saba & St. Eustatius          NA  ,...,..,,,         /
162 PJ7 PJ.08           Sint Maarten                  NA  ,...,..,,,         /
163 PY/ PY1-9 PU1-9 PV  Brazil                        SA  ,...,..,,,         /
164 PY0F PX0.FR PY0R    Fernando de Noronha           SA  ,...,..,,,         /
165 PY0S PX0S           St. Peter & St. Paul          SA  ,...,..,,,         /
166 PY0T PX0T           Trindade & Martim Vaz         SA  ,...,..,,,         /
167 PZ                  Suriname                      SA  ,...,..,,,         /
168 RI1F                Franz Josef Land              EU  ,...,..,,,         /
169 S0                  Western Sahara                AF  ,...,..,,,         /
170 S2 S3               Bangladesh                    A   ,...,..,,,         /
171 S5                  Slovenia                      EU  ,...,..,,,         /
172 S7                  Seychelles                    AF  ,...,..,,,         /
173 S9                  Sao Tome & Principe           AF  ,...,..,,,         /
174 SM SA-L 8S 7S       Sweden                        EU  ,...,..,,,         /
175 SP S..NOQR HF 3Z    Poland                        EU  ,...,..,,,         /
176 ST 6T-U             Sudan                         AF  ,...,..,,,         /
177 SU 6A-B SS          Egypt                         AF  ,...,..,,,         /
178 SV/ SX/-4.68 SY/-4.8Greece                        EU  ,...,..,,,         /
179 SV.                 Mount Athos                   EU  ,...,..,,,         /
180 UR US-Z.5 EM-O      Ukraine                       EU  ,...,..,,,         /
181 SV5 SZ5 SX5 SY5 J45 Dodecanese                    EU  ,...,..,,,         /
182 SV9 SX9 SY9 SW9 SZ9 Crete                         EU  ,...,..,,,         /
183 T2                  Tuvalu                        O   ,...,..,,,         /
184 T30                 Western Kiribati              O   ,...,..,,,         /
185 T31                 Central Kiribati              O   ,...,..,,,         /
186 T32                 Eastern Kiribati              O   ,...,..,,,         /
187 T33                 Banaba Island                 O   ,...,..,,,         /
188 T5 6O               Somalia                       AF  ,...,..,,,         /
189 T7                  San Marino                    EU  ,...,..,,,         /
190 T8                  Palau                         O   ,...,..,,,         /
191 TA TB-C YM          Asiatic Turkey                A   ,...,..,,,         /
192 TF                  Iceland                       EU  ,...,..,,,         /
193 TG TD               Guatemala                     NA  ,...,..,,,         /
194 TI/ TI0-8 TE/-8     Costa Rica                    NA  ,...,..,,,         /
195 TI9 TE9             Cocos Island                  NA  ,...,..,,,         /
196 TJ                  Cameroon                      AF  ,...,..,,,         /
197 TK                  Corsica                       EU  ,...,..,,,         /
198 VE VA-C.GX C..FGJK  Canada                        NA  ,...,..,,,         /
199 TL                  Central African Republic      AF  ,...,..,,,         /
200 TN. TN0-9           Republic of the Congo         AF  ,...,..,,,         /
201 VK/ AX1-8./ VI1-8./ Australia                     O   ,...,..,,,         /
202 TR                  Gabon                         AF  ,...,..,,,         /
203 TT                  Chad                          AF  ,...,..,,,         /
204 TU. TU0-9           Cote d'Ivoire                 AF  ,...,..,,,         /
205 TY                  Benin                         AF  ,...,..,,,         /
206 TZ                  Mali                          AF  ,...,..,,,         /
207 UA/ RK2L-Z.A R3-7.1PEuropean Russia               EU  ,...,..,,,         /
208 UA2 R2.FK RN2F RU2F Kaliningrad                   EU  ,...,..,,,         /
209 UA9/ UA9A-E.Y UA9H-WAsiatic Russia                A   ,...,..,,,         /
210 UK U..JLM           Uzbekistan                    A   ,...,..,,,         /
211 UN UO-Q             Kazakhstan                    A   ,...,..,,,         /
212 V2                  Antigua & Barbuda             NA  ,...,..,,,         /
213 V3                  Belize                        NA  ,...,..,,,         /
214 V4                  St. Kitts & Nevis             NA  ,...,..,,,         /
215 V5                  Namibia                       AF  ,...,..,,,         /
216 V6                  Micronesia                    O   ,...,..,,,         /
217 V7                  Marshall Islands              O   ,...,..,,,         /
218 V8                  Brunei Darussalam             O   ,...,..,,,         /
219 VK0H. VK0EK VK0IR   Heard Island                  AF  ,...,..,,,         /
220 VK0M                Macquarie Island              O   ,...,..,,,         /
221 VK9C AX9.CY VI9.CY  Cocos (Keeling) Islands       O   ,...,..,,,         /
222 VK9L AX9L VI9L VZ9L Lord Howe Island              O   ,...,..,,,         /
223 VK9M AX9M VI9M VZ9M Mellish Reef                  O   ,...,..,,,         /
224 VK9N VK9O-V.D AX9N-VNorfolk Island                O   ,...,..,,,         /
225 VK9W AX9.WZ VI9.WZ  Willis Island                 O   ,...,..,,,         /
226 VK9X AX9X VI9X VZ9X Christmas Island              O   ,...,..,,,         /
227 VP2E                Anguilla                      NA  ,...,..,,,         /
228 VP2M                Montserrat                    NA  ,...,..,,,         /
229 VP2V                British Virgin Islands        NA  ,...,..,,,         /
230 VP5 VQ5             Turks & Caicos Islands        NA  ,...,..,,,         /
231 VP6                 Pitcairn Island               O   ,...,..,,,         /
232 VP6.                Ducie Island                  O   ,...,..,,,         /
233 VP8                 Falkland Islands              SA  ,...,..,,,         /
234 VP8. VP0G           South Georgia Island          SA  ,...,..,,,         /
235 VP8. CE9 XR9        South Shetland Islands        SA  ,...,..,,,         /
236 VP8.                South Orkney Islands          SA  ,...,..,,,         /
237 VP8. VP0S           South Sandwich Islands        SA  ,...,..,,,         /
238 VP9                 Bermuda                       NA  ,...,..,,,         /
239 VQ9                 Chagos Islands                AF  ,...,..,,,         /
240 VR                  Hong Kong                     A   ,...,..,,,         /
241 VU/ VU.5689 V..TVW  India                         A   ,...,..,,,         /
242 VU4                 Andaman & Nicobar Is.         A   ,...,..,,,         /
243 VU7                 Lakshadweep Islands           A   ,...,..,,,         /
244 XE 4..AC 6..DF XF/-3Mexico                        NA  ,...,..,,,         /
245 XF4                 Revillagigedo                 NA  ,...,..,,,         /
246 XT                  Burkina Faso                  AF  ,...,..,,,         /
247 XU                  Cambodia                      A   ,...,..,,,         /
248 XW                  Laos                          A   ,...,..,,,         /
249 XX9                 Macao                         A   ,...,..,,,         /
250 XZ XY               Myanmar                       A   ,...,..,,,         /
251 YA T6               Afghanistan                   A   ,...,..,,,         /
252 YB YC-H 7A-I 8A-I PKIndonesia                     O   ,...,..,,,         /
253 YI HN0-9            Iraq                          A   ,...,..,,,         /
254 YJ                  Vanuatu                       O   ,...,..,,,         /
255 YK 6C               Syria                         A   ,...,..,,,         /
256 YL                  Latvia                        EU  ,...,..,,,         /
257 YN H..67T           Nicaragua                     NA  ,...,..,,,         /
258 YO YP-R             Romania                       EU  ,...,..,,,         /
259 YS HU               El Salvador                   NA  ,...,..,,,         /
260 YU YT               Serbia                        EU  ,...,..,,,         /
261 YV/ YV1-9 YY1-9 4M/ Venezuela                     SA  ,...,..,,,         /
262 YV0 4M0 YW0 YX0 YY0 Aves Island                   NA  ,...,..,,,         /
263 Z2                  Zimbabwe                      AF  ,...,..,,,         /
264 Z3                  North Macedonia               EU  ,...,..,,,         /
265 Z6                  Republic of Kosovo            EU  ,...,..,,,         /
266 Z8                  Republic of South Sudan       AF  ,...,..,,,         /
267 ZA                  Albania                       EU  ,...,..,,,         /
268 ZB ZG               Gibraltar                     EU  ,...,..,,,         /
269 ZC4                 UK Base Areas on Cyprus       A   ,...,..,,,         /
270 ZD7                 St. Helena                    AF  ,...,..,,,         /
271 ZD8                 Ascension Island              AF  ,...,..,,,         /
272 ZD9                 Tristan da Cunha & Gough      AF  ,...,..,,,         /
273 ZF                  Cayman Islands                NA  ,...,..,,,         /
274 ZK3                 Tokelau Islands               O   ,...,..,,,         /
275 ZL/ ZM/-4.69 ZL0-4.6New Zealand                   O   ,...,..,,,         /
276 ZL7 ZM7             Chatham Islands               O   ,...,..,,,         /
277 ZL8 ZM8             Kermadec Islands              O   ,...,..,,,         /
278 ZL9                 N.Z. Subantarctic Is.         O   ,...,..,,,         /
279 ZP                  Paraguay                      SA  ,...,..,,,         /
280 ZS/ ZS0-6.9 ZR/-7 H5South Africa                  AF  ,...,..,,,         /
281 ZS8 ZR8 ZT8 ZU8     Pr. Edward & Marion Is.       AF  ,...,..,,,         /
282 1A                  Sov Mil Order of Malta        EU  ,...,..,,,         /
283 9M0 BV9S            Spratly Islands               A   ,...,..,,,         /
284 3A                  Monaco                        EU  ,...,..,,,         /
285 3B6 3B7             Agalega & St. Brandon         AF  ,...,..,,,         /
286 3B8                 Mauritius                     AF  ,...,..,,,         /
287 3B9                 Rodriguez Island              AF  ,...,..,,,         /
288 3C/ 3C1-9           Equatorial Guinea             AF  ,...,..,,,         /
289 3C0                 Annobon Island                AF  ,...,..,,,         /
290 3D2/ 3D2D-Z.A 3D2B  Fiji                          O   ,...,..,,,         /
291 3D2. 3D2CR          Conway Reef                   O   ,...,..,,,         /
292 3D2.                Rotuma Island                 O   ,...,..,,,         /
293 3DA                 Kingdom of Eswatini           AF  ,...,..,,,         /
294 3V TS               Tunisia                       AF  ,...,..,,,         /
295 3W XV               Vietnam                       A   ,...,..,,,         /
296 3X                  Guinea                        AF  ,...,..,,,         /
297 3Y0J                Bouvet                        AF  ,...,..,,,         /
298 3Y0X                Peter 1 Island                SA  ,...,..,,,         /
299 4J 4K               Azerbaijan                    A   ,...,..,,,         /
300 4L                  Georgia                       A   ,...,..,,,         /
301 4O                  Montenegro                    EU  ,...,..,,,         /
302 4S 4P-R             Sri Lanka                     A   ,...,..,,,         /
303 4U1IT               ITU HQ                        EU  ,...,..,,,         /
304 4U1UN               United Nations HQ             NA  ,...,..,,,         /
305 4W                  Timor - Leste                 O   ,...,..,,,         /
306 4X 4Z               Israel                        A   ,...,..,,,         /
307 5A                  Libya                         AF  ,...,..,,,         /
308 5B P3 C4 H2         Cyprus                        A   ,...,..,,,         /
309 5H 5I               Tanzania                      AF  ,...,..,,,         /
310 5N 5O               Nigeria                       AF  ,...,..,,,         /
311 5R 5S 6X            Madagascar                    AF  ,...,..,,,         /
312 5T                  Mauritania                    AF  ,...,..,,,         /
313 5U                  Niger                         AF  ,...,..,,,         /
314 5V                  Togo                          AF  ,...,..,,,         /
315 5W                  Samoa                         O   ,...,..,,,         /
316 5X                  Uganda                        AF  ,...,..,,,         /
317 5Z 5Y               Kenya                         AF  ,...,..,,,         /
318 6W 6V               Senegal                       AF  ,...,..,,,         /
319 6Y                  Jamaica                       NA  ,...,..,,,         /
320 7O                  Yemen                         A   ,...,..,,,         /
321 7P                  Lesotho                       AF  ,...,..,,,         /
322 7Q                  Malawi                        AF  ,...,..,,,         /
323 7X 7T-W.RY          Algeria                       AF  ,...,..,,,         /
324 8P                  Barbados                      NA  ,...,..,,,         /
325 8Q                  Maldives                      A   ,...,..,,,         /
326 8R                  Guyana                        SA  ,...,..,,,         /
327 9A                  Croatia                       EU  ,...,..,,,         /
328 9G                  Ghana                         AF  ,...,..,,,         /
329 9H                  Malta                         EU  ,...,..,,,         /
330 9J 9I               Zambia                        AF  ,...,..,,,         /
331 9K NLD              Kuwait                        A   ,...,..,,,         /
332 9L                  Sierra Leone                  AF  ,...,..,,,         /
333 9M2 9W/-5.79 9M./134West Malaysia                 A   ,...,..,,,         /
334 9M6 9W.68 9M8       East Malaysia                 O   ,...,..,,,         /
335 9N                  Nepal                         A   ,...,..,,,         /
336 9Q 9R-T.OP          Dem. Rep. of the Congo        AF  ,...,..,,,         /
337 9U                  Burundi                       AF  ,...,..,,,         /
338 9V S6               Singapore                     A   ,...,..,,,         /
339 9X                  Rwanda                        AF  ,...,..,,,         /
340 9Y 9Z               Trinidad & Tobago             SA  ,...,..,,,         /
146                     Vienna Intl Ctr (see OE)          ,...,..,,,         /
086                     Shetland Islands (see GM)         ,...,..,,,         /
083                     African Italy (see I)             ,...,..,,,         /
083                     Sicily (see I)                    ,...,..,,,         /
118                     Bear Island (see JW)              ,...,..,,,         /
191                     European Turkey (see TA)          ,...,..,,,         /
012 3H-U XS             China                         A   ,...,..,,,         /
018 CA1-9 CB1-9 3G1-9./ Chile                         SA  ,...,..,,,         /
018 XR1-8./ CD1-9./ CB/ Chile                         SA  ,...,..,,,         /
026 CT4-7 CR4-7 CQ4-7   Portugal                      EU  ,...,..,,,         /
043 EB/-5.7 ED/-5.7 AO1 Spain                         EU  ,...,..,,,         /
043 EF/-5.7 EE/-5.7 EG7 Spain                         EU  ,...,..,,,         /
043 EG/-5 EH/-5.7 AM/-5 Spain                         EU  ,...,..,,,         /
045 EG8 AO8 EH8 AM8 EE8 Canary Islands                AF  ,...,..,,,         /
080 2..ER G0-A 23C      England                       EU  ,...,..,,,         /
083 IW0A-T IW1-9 IS2-O  Italy                         EU  ,...,..,,,         /
099 KQ-Z.JKM NM-O.IJK   U.S.A.                        NA  ,...,..,,,         /
099 WI-K.MNO KG4A-Z W0-GU.S.A.                        NA  ,...,..,,,         /
099 KG5-9 KG0-3 N/-G    U.S.A.                        NA  ,...,..,,,         /
099 WQ-Z NQ-Z           U.S.A.                        NA  ,...,..,,,         /
128 WH7L-Z AH7L-Z AH7/-JHawaii                        O   ,...,..,,,         /
128 KH7/-C WH6 AH6 NH6  Hawaii                        O   ,...,..,,,         /
147 OI1-9 OJ1-9 OF1-9./ Finland                       EU  ,...,..,,,         /
163 PP1-9 PT1-9 PR1-9   Brazil                        SA  ,...,..,,,         /
163 PS1-9 ZZ1-9 ZY1-9   Brazil                        SA  ,...,..,,,         /
163 ZV1-9 ZW1-9 PW1-9   Brazil                        SA  ,...,..,,,         /
163 PX1-9 PQ1-9./ ZX1-9 Brazil                        SA  ,...,..,,,         /
178 J4/-4.VZ SZ/-4.78   Greece                        EU  ,...,..,,,         /
178 SV0-4 SV6-8 SW/-4.68Greece                        EU  ,...,..,,,         /
198 VO.12 VY0-2 XL-M VF1Canada                        NA  ,...,..,,,         /
201 VK1-8 V..JL         Australia                     O   ,...,..,,,         /
207 UA3-7.1 RA3-7.1 RQ9FEuropean Russia               EU  ,...,..,,,         /
207 RU3-7.1 RK3-7.1 RG8GEuropean Russia               EU  ,...,..,,,         /
207 RN3-7.1 RX3-7.1 RW8FEuropean Russia               EU  ,...,..,,,         /
207 UB3-7.1 RY3-7.1 UF8FEuropean Russia               EU  ,...,..,,,         /
207 UC3-7.1 UD3-7.1 UG8FEuropean Russia               EU  ,...,..,,,         /
207 UG3-5.1 R9.FGX RW1-7European Russia               EU  ,...,..,,,         /
207 UA9.FX UF.145 RA9.FXEuropean Russia               EU  ,...,..,,,         /
207 U1-4.6 R8.FGX RC9.FXEuropean Russia               EU  ,...,..,,,         /
207 RU20-E RY2A-E R24-E European Russia               EU  ,...,..,,,         /
207 RT1-7 RV1-7 RZ1-7 R/European Russia               EU  ,...,..,,,         /
207 RC1-7 RM1-7 RD1-7 U/European Russia               EU  ,...,..,,,         /
207 R2L-Z RL1-7 RO1-7 U7European Russia               EU  ,...,..,,,         /
207 RG1-7 UI3-7 RJ1-7   European Russia               EU  ,...,..,,,         /
207 RQ2-7 R2G-I UI8F RI4European Russia               EU  ,...,..,,,         /
208 RA2 UC2 RK2.FK RY2F Kaliningrad                   EU  ,...,..,,,         /
209 RA9/-E.Y RC9H-W.A R0Asiatic Russia                A   ,...,..,,,         /
209 R9/-D.Y R8/-D.Y UA9ZAsiatic Russia                A   ,...,..,,,         /
209 RK.089 RA9H-W RZ.089Asiatic Russia                A   ,...,..,,,         /
209 RV.089 RU.089 UB.089Asiatic Russia                A   ,...,..,,,         /
209 RN.089 RT.089 RX.089Asiatic Russia                A   ,...,..,,,         /
209 RM.089 RD.089 UC.089Asiatic Russia                A   ,...,..,,,         /
209 RL.089 RO.089 UA.08 Asiatic Russia                A   ,...,..,,,         /
209 R9H-W RW.09 RA.08 U0Asiatic Russia                A   ,...,..,,,         /
209 R8H-W RC.08 UD.08 U8Asiatic Russia                A   ,...,..,,,         /
209 RY.09 RJ.09 RG.09 U9Asiatic Russia                A   ,...,..,,,         /
209 UI0 RQ0 UF0 UG0 RF9 Asiatic Russia                A   ,...,..,,,         /
241 VU0-3 AT-W 8T-Y     India                         A   ,...,..,,,         /
261 YW1-9 4M1-9 YX1-9./ Venezuela                     SA  ,...,..,,,         /
400                                                       ,...,..,,,         /
