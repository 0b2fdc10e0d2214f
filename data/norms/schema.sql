-- Tables of the norms database. The build loads one CSV per table (data/norms/<table>.csv) into
-- normen.db; the programs open that file read-only.
--
-- Conventions:
-- * Every table is STRICT: a value that is not of its column's type fails the build.
-- * Yes/No columns are INTEGER 0/1. Numbers are REAL unless the readers take a whole number.
-- * Text columns that statements compare or sort on (WHERE, ORDER BY) are COLLATE NOCASE, because
--   those comparisons ignore case. Codes that the readers compare in code are matched exactly, so
--   their CHECK constraints compare exactly too.
-- * NOT NULL, CHECK and UNIQUE state what the readers assume (slot ranges, allowed codes, one row per
--   key); a row that breaks one fails the build instead of a reader at run time. The readers keep
--   their own checks for norms files that come from elsewhere.
-- * Row order is the order of the CSV: statements without ORDER BY deliver rows in stored order.

-- Which data set this file holds.
CREATE TABLE Metadata (
    naam TEXT NOT NULL,
    versie TEXT NOT NULL,
    soort TEXT NOT NULL CHECK (soort IN ('sample data', 'official')),
    omschrijving TEXT
) STRICT;

-- Reference groups: code, description and every value of a group as a column.
CREATE TABLE Normen (
    groep_id INTEGER NOT NULL CHECK (groep_id BETWEEN 1 AND 36),
    groep_code TEXT NOT NULL,
    groep_omschr TEXT,
    groep_naam TEXT, ref_grond TEXT, ref_intensiteit TEXT, opp_totaal REAL, opp_prgras REAL, opp_natuur REAL,
    opp_mais REAL, opp_overig REAL, pc_klaver REAL, grond_gras TEXT, grond_bouw TEXT, nkoeien REAL,
    npinken REAL, nkalveren REAL, nkoe_vk REAL, gve_melkvee REAL, gve_ovgraas REAL, gve_intensief REAL,
    melk_bedr REAL, melk_ha REAL, melk_koe REAL, melk_vet REAL, melk_eiwit REAL, melk_fosfor REAL,
    melk_ureum REAL, weidmk_dgn REAL, weidmk_urn REAL, weidpi_dgn REAL, weidka_dgn REAL, stalsysdrijf REAL,
    stalemreddrijf REAL, mestopslag_mnd REAL, voereff_melk REAL, voereff_fpcm REAL, rantsoen_re REAL,
    rantsoen_p REAL, rantsoen_vem2 REAL, rantsoen_rekvem2 REAL, rantsoen_pkvem2 REAL, rantsoen_ch4 REAL,
    rantsoen_ch4i REAL, rantsoen_pcds_vg REAL, rantsoen_pcds_gk REAL, rantsoen_pcds_sm REAL,
    rantsoen_pcds_rv REAL, rantsoen_pcds_bp REAL, rantsoen_pcre_vg REAL, rantsoen_pcre_gk REAL,
    rantsoen_pcre_sm REAL, rantsoen_pcre_rv REAL, rantsoen_pcre_bp REAL, rantsoen_eiweig_vg REAL,
    rantsoen_eiweig_gk REAL, rantsoen_eiweig_sm REAL, rantsoen_eiweig_rv REAL, rantsoen_eiweig_bp REAL,
    rantsoen_eiweig_kv REAL, dzhm_nbodem_over REAL, dzhm_nbodem_aankm REAL, dzhm_nbodem_aanom REAL,
    dzhm_nbodem_aanov REAL, dzhm_nbodem_afv REAL, dzhm_nh3_bedrgve REAL, dzhm_nh3_stalgve REAL,
    dzhm_nh3_bedrha REAL, dzhm_nh3_landha REAL, dzhm_blijgras_aand REAL, dzhm_blijgras_oppb REAL,
    dzhm_blijgras_oppt REAL, dzhb_nbodem_over REAL, dzhb_nbodem_aankm REAL, dzhb_nbodem_aanom REAL,
    dzhb_nbodem_aanov REAL, dzhb_nbodem_afv REAL, dzhb_nh3_bedrgve REAL, dzhb_nh3_stalgve REAL,
    dzhb_nh3_bedrha REAL, dzhb_nh3_landha REAL, dzhb_blijgras_aand REAL, dzhb_blijgras_oppb REAL,
    dzhb_blijgras_oppt REAL, dzhm_eiwit_pcrants REAL, dzhm_eiwit_rants REAL, dzhm_eiwit_verbr REAL,
    dzhm_co2e_melkvee REAL, dzhm_co2e_melkprod REAL, dzhm_co2e_pensferm REAL, dzhm_co2e_mestopsl REAL,
    dzhm_co2e_voerprod REAL, dzhm_co2e_energie REAL, dzhm_co2e_aanvoer REAL, dzhm_co2_allocmelk REAL,
    dzhm_co2i_melkvee REAL, dzhm_co2i_melkprod REAL, dzhm_co2i_pensferm REAL, dzhm_co2i_mestopsl REAL,
    dzhm_co2i_voerprod REAL, dzhm_co2i_energie REAL, dzhm_co2i_aanvoer REAL, dzhm_ene_elek REAL,
    dzhm_ene_gas REAL, dzhm_ene_dies REAL, dzhm_ene_prop REAL, dzhm_ene_olie REAL, dzhm_ene_prod REAL,
    verl_bedbal1_ha REAL, verl_bedbal1_mlk REAL, verl_bedbal2_ha REAL, verl_bedbal2_mlk REAL,
    verl_bodbal1_ha REAL, verl_bodbal1_mlk REAL, verl_bodbal2_ha REAL, verl_bodbal2_mlk REAL,
    verl_nh3stal_ha REAL, verl_nh3stal_mlk REAL, verl_nh3weid_ha REAL, verl_nh3weid_mlk REAL,
    verl_nh3bem_ha REAL, verl_nh3bem_mlk REAL, verl_nh3veld_ha REAL, verl_nh3veld_mlk REAL,
    verl_n2ostal_ha REAL, verl_n2ostal_mlk REAL, verl_n2obod_ha REAL, verl_n2obod_mlk REAL,
    verl_novstal_ha REAL, verl_novstal_mlk REAL, verl_novcons_ha REAL, verl_novcons_mlk REAL,
    benut_n_bed REAL, benut_n_vee REAL, benut_n_mst REAL, benut_n_bod REAL, benut_n_gew REAL,
    benut_p_bed REAL, benut_p_vee REAL, benut_p_mst REAL, benut_p_bod REAL, benut_p_gew REAL,
    emnh3_tot_bdr REAL, emnh3_tot_mlk REAL, emnh3_stl_gve REAL, emnh3_ove_ha REAL, emch4_on_fpcm REAL,
    emch4_on_gve REAL, emn2o_on_fpcm REAL, emn2o_on_gve REAL, emove_on_fpcm REAL, emove_on_gve REAL,
    emco2_off_fpcm REAL, emco2_off_gve REAL, opb_gras_bruto REAL, opb_gras_ds REAL, opb_gras_kvem2 REAL,
    opb_gras_n REAL, opb_gras_p2o5 REAL, opb_graspr_bruto REAL, opb_graspr_ds REAL, opb_graspr_kvem2 REAL,
    opb_graspr_n REAL, opb_graspr_p2o5 REAL, opb_natuur_bruto REAL, opb_natuur_ds REAL, opb_natuur_kvem2 REAL,
    opb_natuur_n REAL, opb_natuur_p2o5 REAL, opb_mais_bruto REAL, opb_mais_ds REAL, opb_mais_kvem2 REAL,
    opb_mais_n REAL, opb_mais_p2o5 REAL, opb_akker_n REAL, opb_akker_p2o5 REAL, excretie_mk_n REAL,
    excretie_mk_p2o5 REAL, voordeel_zuz1 REAL, voordeel_zuz2 REAL, excretie1_mlk REAL, excretie2_mlk REAL,
    no3_grondwater REAL, osontw_bodem REAL, tan_excr_bedr REAL, tan_prod_bedr REAL, pctan_stalmest REAL,
    maw_gras TEXT, maw_bouw TEXT, kring1_bedbal_aantot REAL, kring1_bedbal_aankv REAL,
    kring1_bedbal_aanrv REAL, kring1_bedbal_aankm REAL, kring1_bedbal_aanom REAL, kring1_bedbal_aanint REAL,
    kring1_bedbal_aanstr REAL, kring1_bedbal_aanvee REAL, kring1_bedbal_afvtot REAL,
    kring1_bedbal_afvmlk REAL, kring1_bedbal_afvvee REAL, kring1_bedbal_afvvoe REAL,
    kring1_bedbal_afvmst REAL, kring1_bedbal_muttot REAL, kring1_bedbal_mutkv REAL, kring1_bedbal_mutrv REAL,
    kring1_bedbal_mutkm REAL, kring1_bedbal_mutmst REAL, kring1_bedbal_mutvee REAL, kring1_bedbal_ovrtot REAL,
    kring1_bedbal_ovrbod REAL, kring2_bedbal_aantot REAL, kring2_bedbal_aankv REAL, kring2_bedbal_aanrv REAL,
    kring2_bedbal_aankm REAL, kring2_bedbal_aanom REAL, kring2_bedbal_aanint REAL, kring2_bedbal_aanstr REAL,
    kring2_bedbal_aanvee REAL, kring2_bedbal_afvtot REAL, kring2_bedbal_afvmlk REAL,
    kring2_bedbal_afvvee REAL, kring2_bedbal_afvvoe REAL, kring2_bedbal_afvmst REAL,
    kring2_bedbal_muttot REAL, kring2_bedbal_mutkv REAL, kring2_bedbal_mutrv REAL, kring2_bedbal_mutkm REAL,
    kring2_bedbal_mutmst REAL, kring2_bedbal_mutvee REAL, kring2_bedbal_ovrtot REAL,
    kring2_bedbal_ovrbod REAL, kring1_bedbal_aanklv REAL, kring1_bedbal_aandep REAL,
    kring1_bedbal_aanmin REAL, kring1_bedbal_ovrbodi REAL, kring1_bedbal_vrlnh3 REAL,
    kring1_bedbal_vrlnov REAL, kring1_bedbal_vrln2o REAL, excrbr_mlk_N REAL, excrbr_ovg_N REAL
) STRICT;
CREATE UNIQUE INDEX Normen_groep_id ON Normen (groep_id);

-- Dairy excretion by milk class (1..22) and milk urea (n13..n41); young stock PI and KA.
CREATE TABLE Excretie_2024 (
    diercod TEXT NOT NULL CHECK (diercod IN ('MK', 'PI', 'KA')),
    mestcod TEXT NOT NULL,
    melkindex INTEGER NOT NULL,
    melkklasse INTEGER,
    p2o5 REAL, m3_7mnd REAL, n REAL,
    n13 REAL, n14 REAL, n15 REAL, n16 REAL, n17 REAL, n18 REAL, n19 REAL, n20 REAL, n21 REAL, n22 REAL,
    n23 REAL, n24 REAL, n25 REAL, n26 REAL, n27 REAL, n28 REAL, n29 REAL, n30 REAL, n31 REAL, n32 REAL,
    n33 REAL, n34 REAL, n35 REAL, n36 REAL, n37 REAL, n38 REAL, n39 REAL, n40 REAL, n41 REAL,
    CHECK (diercod <> 'MK' OR (mestcod IN ('DM', 'VM') AND melkindex BETWEEN 1 AND 22))
) STRICT;
CREATE UNIQUE INDEX Excretie_2024_sleutel ON Excretie_2024 (diercod, mestcod, melkindex);

CREATE TABLE Excretie_2025 (
    diercod TEXT NOT NULL CHECK (diercod IN ('MK', 'PI', 'KA')),
    mestcod TEXT NOT NULL,
    melkindex INTEGER NOT NULL,
    melkklasse INTEGER,
    p2o5 REAL, m3_7mnd REAL, n REAL,
    n13 REAL, n14 REAL, n15 REAL, n16 REAL, n17 REAL, n18 REAL, n19 REAL, n20 REAL, n21 REAL, n22 REAL,
    n23 REAL, n24 REAL, n25 REAL, n26 REAL, n27 REAL, n28 REAL, n29 REAL, n30 REAL, n31 REAL, n32 REAL,
    n33 REAL, n34 REAL, n35 REAL, n36 REAL, n37 REAL, n38 REAL, n39 REAL, n40 REAL, n41 REAL,
    CHECK (diercod <> 'MK' OR (mestcod IN ('DM', 'VM') AND melkindex BETWEEN 1 AND 22))
) STRICT;
CREATE UNIQUE INDEX Excretie_2025_sleutel ON Excretie_2025 (diercod, mestcod, melkindex);

-- Translation of old housing codes.
CREATE TABLE StalCodEx (
    diergroep TEXT COLLATE NOCASE,
    stalcod_rav TEXT,
    stalcod_ow TEXT,
    versietvn INTEGER,
    versiexml INTEGER
) STRICT;

-- Dairy housing systems in slots 0..41.
CREATE TABLE MelkveeStal (
    stal_nr INTEGER NOT NULL CHECK (stal_nr BETWEEN 0 AND 41),
    stal_cod TEXT,
    stal_owcod TEXT,
    stal_oms TEXT,
    stal_omsl TEXT,
    luchtwasser INTEGER CHECK (luchtwasser IN (0, 1)),
    primscheid INTEGER CHECK (primscheid IN (0, 1)),
    mestschuif INTEGER CHECK (mestschuif IN (0, 1)),
    emissie_nh3 REAL
) STRICT;
CREATE UNIQUE INDEX MelkveeStal_stal_nr ON MelkveeStal (stal_nr);

-- Organic manures, one per manure kind 0..11.
CREATE TABLE OrgMest (
    om_id INTEGER NOT NULL CHECK (om_id BETWEEN 0 AND 11),
    om_cod TEXT,
    naam TEXT,
    ghN REAL, ghP2O5 REAL, pcTAN REAL, SG REAL, OSN REAL, HC REAL
) STRICT;
CREATE UNIQUE INDEX OrgMest_om_id ON OrgMest (om_id);

-- Mineral fertilisers in slots 0..50; only relevant rows are read.
CREATE TABLE KunstMest (
    km_id INTEGER NOT NULL CHECK (km_id BETWEEN 0 AND 50),
    relevant INTEGER CHECK (relevant IN (0, 1)),
    km_code TEXT,
    naam TEXT,
    vorm INTEGER,
    efco2_prod REAL,
    efco2_toed REAL,
    biobased INTEGER CHECK (biobased IN (0, 1)),
    bron TEXT
) STRICT;
CREATE UNIQUE INDEX KunstMest_km_id ON KunstMest (km_id) WHERE relevant = 1;

-- Grass and maize: nitrogen norms (MEST), field operations (GEWAS), crop residues (REST).
CREATE TABLE GrasMais (
    gewas_cod TEXT NOT NULL,
    gewas_norm TEXT NOT NULL,
    nnorm_kleimet REAL, nnorm_kleizon REAL, nnorm_zandnwc REAL, nnorm_zandzui REAL, nnorm_veen REAL,
    mechcod TEXT,
    os_gewas REAL,
    hc_gewas REAL,
    CHECK ((gewas_norm = 'MEST' AND gewas_cod IN ('WEID', 'MAAI', 'MAIS'))
        OR (gewas_norm = 'GEWAS' AND gewas_cod IN ('GRASWEID', 'GRASZSTV', 'GRASKUIL', 'GRASHOOI', 'GRASDROG',
                                                   'SNIJMAIS'))
        OR (gewas_norm = 'REST' AND gewas_cod IN ('GRASBL1', 'GRASBLOV', 'GRASTIJD', 'GRASVOLG', 'SNIJMAIS')))
) STRICT;
CREATE UNIQUE INDEX GrasMais_sleutel ON GrasMais (gewas_norm, gewas_cod);

-- Leaching by soil category 1..6.
CREATE TABLE Uitspoeling (
    grond_id INTEGER NOT NULL CHECK (grond_id BETWEEN 1 AND 6),
    fractie_gras REAL,
    nslover_gras REAL,
    fractie_bouw REAL,
    nslover_bouw REAL
) STRICT;
CREATE UNIQUE INDEX Uitspoeling_grond_id ON Uitspoeling (grond_id);

-- Ammonia coefficients of housing (STAL) and application (TOED).
CREATE TABLE NH3_COEF (
    cat TEXT NOT NULL COLLATE NOCASE,
    cod1 TEXT NOT NULL,
    cod2 TEXT NOT NULL,
    ef_nh3 REAL NOT NULL,
    CHECK (cat COLLATE BINARY IN ('STAL', 'TOED'))
) STRICT;
CREATE UNIQUE INDEX NH3_COEF_sleutel ON NH3_COEF (cat, cod1, cod2);

-- Other grazers, by category code.
CREATE TABLE OvGraas_Dier (
    cat_cod TEXT NOT NULL CHECK (cat_cod IN ('RUND104','RUND120','RUND115','RUND116','RUND117','RUND122','SCHAAP550','SCHAAP551','SCHAAP552',
        'GEIT600','GEIT601','GEIT602','PAARD941','PAARD943','EZEL961','BUFFEL991','BUFFEL992')),
    cat_oms TEXT,
    dieraan_mv INTEGER CHECK (dieraan_mv IN (0, 1)),
    dieraan_n REAL, dieraan_p REAL, dierafv_n REAL, dierafv_p REAL, elek_kwh REAL, gas_m3 REAL,
    water_m3 REAL, dieraan_kg REAL, dierafv_kg REAL, dieraan_co2 REAL, dieraan_mnd REAL, aanwezig_dgn REAL
) STRICT;
CREATE UNIQUE INDEX OvGraas_Dier_cat_cod ON OvGraas_Dier (cat_cod);

CREATE TABLE OvGraas_Voed2 (
    cat_cod TEXT NOT NULL CHECK (cat_cod IN ('RUND104','RUND120','RUND115','RUND116','RUND117','RUND122','SCHAAP550','SCHAAP551','SCHAAP552',
        'GEIT600','GEIT601','GEIT602','PAARD941','PAARD943','EZEL961','BUFFEL991','BUFFEL992')),
    gb_bio TEXT NOT NULL CHECK (gb_bio IN ('GB', 'BIO')),
    kvem_mp REAL, kvem_kv REAL, kvem_nt REAL, kvem_sm REAL, kvem_gk REAL, kvem_vg REAL,
    excr1_bruto REAL, excr2_bruto REAL, empens_ch4 REAL
) STRICT;
CREATE UNIQUE INDEX OvGraas_Voed2_sleutel ON OvGraas_Voed2 (cat_cod, gb_bio);

CREATE TABLE OvGraas_Mest (
    cat_cod TEXT NOT NULL CHECK (cat_cod IN ('RUND104','RUND120','RUND115','RUND116','RUND117','RUND122','SCHAAP550','SCHAAP551','SCHAAP552',
        'GEIT600','GEIT601','GEIT602','PAARD941','PAARD943','EZEL961','BUFFEL991','BUFFEL992')),
    dm_vm TEXT NOT NULL CHECK (dm_vm IN ('DM', 'VM')),
    pctan_mestS REAL, pctan_mestW REAL, emstal_pcnh3 REAL, emstal_pcn2o REAL, emstal_pcnov REAL, mest_sg REAL,
    mest_fosf REAL
) STRICT;
CREATE UNIQUE INDEX OvGraas_Mest_sleutel ON OvGraas_Mest (cat_cod, dm_vm);

CREATE TABLE OvGraas_Forf (
    cat_cod TEXT NOT NULL CHECK (cat_cod IN ('RUND104','RUND120','RUND115','RUND116','RUND117','RUND122','SCHAAP550','SCHAAP551','SCHAAP552',
        'GEIT600','GEIT601','GEIT602','PAARD941','PAARD943','EZEL961','BUFFEL991','BUFFEL992')),
    gb_bio TEXT NOT NULL CHECK (gb_bio IN ('GB', 'BIO')),
    dm_vm TEXT NOT NULL CHECK (dm_vm IN ('DM', 'VM')),
    excr1 REAL,
    excr2 REAL
) STRICT;
CREATE UNIQUE INDEX OvGraas_Forf_sleutel ON OvGraas_Forf (cat_cod, gb_bio, dm_vm);

CREATE TABLE OvGraas_Emis (
    cat_cod TEXT NOT NULL CHECK (cat_cod IN ('RUND104','RUND120','RUND115','RUND116','RUND117','RUND122','SCHAAP550','SCHAAP551','SCHAAP552',
        'GEIT600','GEIT601','GEIT602','PAARD941','PAARD943','EZEL961','BUFFEL991','BUFFEL992')),
    gb_bio TEXT NOT NULL CHECK (gb_bio IN ('GB', 'BIO')),
    dm_vm TEXT NOT NULL CHECK (dm_vm IN ('DM', 'VM')),
    nh3_stal REAL, n2o_stal REAL, nox_stal REAL, n2min_stal REAL, n2org_stal REAL, nh3_mopex REAL
) STRICT;
CREATE UNIQUE INDEX OvGraas_Emis_sleutel ON OvGraas_Emis (cat_cod, gb_bio, dm_vm);

-- Intensive livestock groups and their stalls 1..45.
CREATE TABLE IntensiefDier (
    diergroep_cod TEXT NOT NULL CHECK (diergroep_cod IN ('ZEUGKRAAM','ZEUGGUSDR','GSPBIGGEN','VLSVARKEN','LEGHENNEN','VLSKUIKEN','WITVLKALF')),
    diergroep_oms TEXT,
    stal_bezet REAL, mest_pctan REAL, excr_bruton REAL, excr_pcnov_dm REAL, excr_pcnov_vm REAL, excr_pcn2o_dm REAL,
    excr_pcn2o_vm REAL, emmest_ch4 REAL, emdier_ch4 REAL, gve REAL, mestdm_ds REAL
) STRICT;
CREATE UNIQUE INDEX IntensiefDier_diergroep_cod ON IntensiefDier (diergroep_cod);

CREATE TABLE IntensiefStal (
    diergroep_cod TEXT NOT NULL CHECK (diergroep_cod IN ('ZEUGKRAAM','ZEUGGUSDR','GSPBIGGEN','VLSVARKEN','LEGHENNEN','VLSKUIKEN','WITVLKALF')),
    stal_nr INTEGER NOT NULL CHECK (stal_nr BETWEEN 1 AND 45),
    stal_cod TEXT,
    stal_owcod TEXT,
    stal_oms TEXT,
    luchtwasser INTEGER CHECK (luchtwasser IN (0, 1)),
    emissie_nh3 REAL, dm_hoev_kg REAL, vm_hoev_kg REAL, dm_geh_n REAL, vm_geh_n REAL, dm_geh_p2o5 REAL,
    vm_geh_p2o5 REAL
) STRICT;
CREATE UNIQUE INDEX IntensiefStal_sleutel ON IntensiefStal (diergroep_cod, stal_nr);

-- Arable crops 1..15 and the months their soil is covered.
CREATE TABLE Akkerbouw (
    gewas_cod TEXT NOT NULL CHECK (gewas_cod IN ('GPS','LUZ','KLAV','BIET','MAISA','GRANG','GRANK','GRASZ','PEUL','AARD','POOT','UIBOL','GROBLA',
        'GROOVE','OVERIGA')),
    gewas_oms TEXT,
    gewas_grp INTEGER,
    gewas_metbp INTEGER CHECK (gewas_metbp IN (0, 1)),
    oogst_hp_n REAL, oogst_hp_p2o5 REAL, oogst_hp_vem2 REAL, oogst_hp_ds REAL, oogstverlies REAL, gewrst_min_n REAL,
    gewrst_max_n REAL, gewrst_deel_n REAL, os_hp REAL, hc_hp REAL, bgr_fracn REAL, bgr_efnh3 REAL,
    nnorm_kleimet REAL, nnorm_kleizon REAL, nnorm_zandnwc REAL, nnorm_zandzui REAL, nnorm_veen REAL, oogst_bp_n REAL,
    oogst_bp_p2o5 REAL, oogst_bp_vem2 REAL, oogst_bp_ds REAL, onderw_bp REAL, os_bp REAL, hc_bp REAL,
    alloc_bp REAL,
    mechcod TEXT,
    gbm_ai REAL, opslag_dies REAL, opslag_elek REAL
) STRICT;
CREATE UNIQUE INDEX Akkerbouw_gewas_cod ON Akkerbouw (gewas_cod);

CREATE TABLE Bodembedekking (
    GewasCod TEXT NOT NULL CHECK (GewasCod IN ('GPS','LUZ','KLAV','BIET','MAISA','GRANG','GRANK','GRASZ','PEUL','AARD','POOT','UIBOL','GROBLA',
        'GROOVE','OVERIGA',
        'SNIJMAIS', 'GRASBL1', 'GRASBLOV', 'GRASTIJD', 'VOLGTEELT')),
    Vanggewas INTEGER CHECK (Vanggewas IN (0, 1)),
    M1 INTEGER CHECK (M1 IN (0, 1)),
    M2 INTEGER CHECK (M2 IN (0, 1)),
    M3 INTEGER CHECK (M3 IN (0, 1)),
    M4 INTEGER CHECK (M4 IN (0, 1)),
    M5 INTEGER CHECK (M5 IN (0, 1)),
    M6 INTEGER CHECK (M6 IN (0, 1)),
    M7 INTEGER CHECK (M7 IN (0, 1)),
    M8 INTEGER CHECK (M8 IN (0, 1)),
    M9 INTEGER CHECK (M9 IN (0, 1)),
    M10 INTEGER CHECK (M10 IN (0, 1)),
    M11 INTEGER CHECK (M11 IN (0, 1)),
    M12 INTEGER CHECK (M12 IN (0, 1))
) STRICT;
CREATE UNIQUE INDEX Bodembedekking_sleutel ON Bodembedekking (GewasCod, Vanggewas);

-- Greenhouse-gas coefficients, constants and the energy of field operations.
CREATE TABLE GHG_COEF (
    cat TEXT NOT NULL COLLATE NOCASE,
    cod1 TEXT NOT NULL,
    cod2 TEXT NOT NULL,
    EFCO2_bio REAL NOT NULL, EFCO2_fos REAL NOT NULL, EFCO2_luc REAL NOT NULL, EFCO2_vox REAL NOT NULL,
    EFBASIS TEXT,
    CHECK (cat COLLATE BINARY IN ('AAN', 'BEW', 'ENE', 'TOED', 'TRA'))
) STRICT;
CREATE UNIQUE INDEX GHG_COEF_sleutel ON GHG_COEF (cat, cod1, cod2);

CREATE TABLE GHG_CONST (
    cat TEXT NOT NULL COLLATE NOCASE,
    cod1 TEXT NOT NULL,
    cod2 TEXT NOT NULL,
    HOEV REAL NOT NULL,
    CHECK (cat COLLATE BINARY IN ('GWP', 'AANVOER', 'TRANSPORT', 'ENERGIE'))
) STRICT;
CREATE UNIQUE INDEX GHG_CONST_sleutel ON GHG_CONST (cat, cod1, cod2);

-- At most 100 rows are read.
CREATE TABLE GHG_Mech (
    MechCod TEXT,
    SpecCod TEXT,
    DirDies REAL, DirElek REAL, IndElek REAL, IndNGas REAL, IndKero REAL, IndCoal REAL
) STRICT;

-- Screening criteria 1..150.
CREATE TABLE Screening (
    id INTEGER NOT NULL CHECK (id BETWEEN 1 AND 150),
    crit TEXT,
    varname TEXT,
    unity TEXT,
    llim REAL,
    hlim REAL,
    ndec INTEGER,
    remarks TEXT
) STRICT;
CREATE UNIQUE INDEX Screening_id ON Screening (id);

-- Feeds, numbered 1, 2, 3 ... per category in voer_id order.
CREATE TABLE Voer (
    voer_id INTEGER NOT NULL,
    voer_cat TEXT NOT NULL,
    subgroep TEXT NOT NULL,
    voer_nr INTEGER NOT NULL CHECK (voer_nr >= 1),
    voer_cod TEXT NOT NULL,
    naam TEXT NOT NULL,
    drogen INTEGER CHECK (drogen IN (0, 1)),
    malen INTEGER CHECK (malen IN (0, 1)),
    ontsluit INTEGER CHECK (ontsluit IN (0, 1)),
    pellen INTEGER CHECK (pellen IN (0, 1)),
    pletten INTEGER CHECK (pletten IN (0, 1)),
    toasten INTEGER CHECK (toasten IN (0, 1)),
    zeven INTEGER CHECK (zeven IN (0, 1)),
    akkernr INTEGER,
    akkerbp INTEGER CHECK (akkerbp IN (0, 1)),
    ds REAL, ras REAL, vcre REAL, vcos REAL, ch4_0 REAL, ch4_40 REAL,
    ch4_80 REAL, cfp_bio REAL, cfp_fos REAL, cfp_luc REAL, cfp_vox REAL, vox_VK REAL,
    vox_VH REAL, vox_MK REAL, vox_MH REAL, cfp_tra_inb REAL, cfp_tra_out REAL, cfp_verwerk REAL,
    spec_cfp INTEGER CHECK (spec_cfp IN (0, 1)),
    spec_ch4 INTEGER CHECK (spec_ch4 IN (0, 1)),
    herkomst TEXT NOT NULL CHECK (herkomst IN ('src_proc', 'src_crop')),
    cfp_bron TEXT NOT NULL CHECK (cfp_bron IN ('NEV', 'KEB', 'FP', 'VUM')),
    CHECK ((voer_cat = 'VG' AND subgroep IN ('OB', 'ZV'))
        OR (voer_cat = 'GK' AND subgroep IN ('KU', 'HO', 'AD'))
        OR (voer_cat = 'SM' AND subgroep IN ('KU', 'VP', 'AD'))
        OR (voer_cat = 'NT' AND subgroep IN ('RV', 'BP', 'AD'))
        OR (voer_cat = 'KV' AND subgroep IN ('MV', 'EX', 'EV'))
        OR (voer_cat = 'MP' AND subgroep IN ('KM', 'DR', 'NT')))
) STRICT;
CREATE UNIQUE INDEX Voer_voer_id ON Voer (voer_id);
CREATE UNIQUE INDEX Voer_nummer ON Voer (voer_cat, voer_nr);

CREATE TABLE VoerCodEx (
    voercodex TEXT,
    voercod TEXT,
    voernaam TEXT,
    versietvn INTEGER,
    versiexml INTEGER
) STRICT;

-- Plausible bounds of feed values: general per feed group (ALG) or for one feed (SPEC).
CREATE TABLE VoerMinMax (
    minmax_cat TEXT NOT NULL COLLATE NOCASE,
    voer_cat TEXT NOT NULL,
    voer_cod TEXT NOT NULL,
    p_min REAL, p_max REAL, re_min REAL, re_max REAL, vem2_min REAL, vem2_max REAL,
    ras_min REAL, ras_max REAL, ndf_min REAL, ndf_max REAL, zet_min REAL, zet_max REAL,
    CHECK ((minmax_cat = 'ALG' AND voer_cod = 'VRD'
            AND voer_cat IN ('GK_HO', 'GK_KU', 'SM', 'NT_RV', 'NT_BP', 'NT_AD', 'KV', 'MP'))
        OR (minmax_cat = 'SPEC' AND voer_cat IN ('GK', 'NT', 'KV', 'MP')))
) STRICT;

-- Province by postcode number range.
CREATE TABLE postcode_prov (
    pc4_min INTEGER NOT NULL,
    pc4_max INTEGER NOT NULL,
    ProvCode TEXT,
    CHECK (pc4_min <= pc4_max)
) STRICT;

-- Regional values by regional code (PROV_xx, LAND_NL, REGIO_EU, LAND_NW) and by postcode.
CREATE TABLE Depositie (
    regiocode TEXT NOT NULL COLLATE NOCASE,
    depositie_n REAL
) STRICT;
CREATE UNIQUE INDEX Depositie_regiocode ON Depositie (regiocode);

CREATE TABLE Regio_Waarden (
    regiocode TEXT NOT NULL COLLATE NOCASE,
    SOC_Gras REAL, SOC_Bouw REAL, Bodem_Lutum REAL, Kust_aandeel REAL, Hoog_aandeel REAL,
    Kust_grond_dom TEXT, Kust_grond_dek REAL, Kust_profi_dom TEXT, Kust_profi_dek REAL,
    Kust_arche_dom TEXT, Kust_arche_dek REAL, Kust_slootafst REAL, Kust_maaiveld REAL, Kust_zompeil REAL,
    Kust_winpeil REAL, Kust_maatregel REAL, Kust_drainondw REAL, Kust_draindruk REAL, Kust_co2 REAL,
    Hoog_grond_dom TEXT, Hoog_grond_dek REAL, Hoog_ontw_dom TEXT, Hoog_ontw_dek REAL, Hoog_co2 REAL,
    WeerzoneID INTEGER NOT NULL
) STRICT;
CREATE UNIQUE INDEX Regio_Waarden_regiocode ON Regio_Waarden (regiocode);

CREATE TABLE Postcode_SOC (
    pc4 TEXT NOT NULL COLLATE NOCASE,
    SOC_Gras REAL,
    SOC_Bouw REAL
) STRICT;
CREATE UNIQUE INDEX Postcode_SOC_pc4 ON Postcode_SOC (pc4);

CREATE TABLE Postcode_Zone (
    pc4 TEXT NOT NULL COLLATE NOCASE,
    ZoneID INTEGER NOT NULL
) STRICT;
CREATE UNIQUE INDEX Postcode_Zone_pc4 ON Postcode_Zone (pc4);

CREATE TABLE Postcode_Lutum (
    pc6 TEXT NOT NULL COLLATE NOCASE,
    Clay_content REAL
) STRICT;
CREATE UNIQUE INDEX Postcode_Lutum_pc6 ON Postcode_Lutum (pc6);

CREATE TABLE Postcode_Moerig (
    pc6 TEXT NOT NULL COLLATE NOCASE,
    correctie_moerig REAL
) STRICT;
CREATE UNIQUE INDEX Postcode_Moerig_pc6 ON Postcode_Moerig (pc6);

CREATE TABLE postcode_organA (
    pc6 TEXT NOT NULL COLLATE NOCASE,
    Kust_aandeel REAL,
    Hoog_aandeel REAL
) STRICT;
CREATE UNIQUE INDEX postcode_organA_pc6 ON postcode_organA (pc6);

CREATE TABLE postcode_organB (
    pc6 TEXT NOT NULL COLLATE NOCASE,
    Kust_grond_dom TEXT, Kust_grond_dek REAL, Kust_profi_dom TEXT, Kust_profi_dek REAL,
    Kust_arche_dom TEXT, Kust_arche_dek REAL, Kust_slootafst REAL, Kust_maaiveld REAL, Kust_zompeil REAL,
    Kust_winpeil REAL, Kust_maatregel REAL, Kust_drainondw REAL, Kust_draindruk REAL, Kust_co2 REAL
) STRICT;
CREATE UNIQUE INDEX postcode_organB_pc6 ON postcode_organB (pc6);

CREATE TABLE postcode_organC (
    pc6 TEXT NOT NULL COLLATE NOCASE,
    Hoog_grond_dom TEXT, Hoog_grond_dek REAL, Hoog_ontw_dom TEXT, Hoog_ontw_dek REAL, Hoog_co2 REAL
) STRICT;
CREATE UNIQUE INDEX postcode_organC_pc6 ON postcode_organC (pc6);

-- Monthly weather by zone, year and month.
CREATE TABLE Weerdata (
    ZoneID INTEGER NOT NULL,
    Jaar INTEGER NOT NULL,
    Maand INTEGER NOT NULL CHECK (Maand BETWEEN 1 AND 12),
    Temperatuur REAL,
    Neerslagsom REAL,
    Verdampsom REAL
) STRICT;
CREATE UNIQUE INDEX Weerdata_sleutel ON Weerdata (ZoneID, Jaar, Maand);
