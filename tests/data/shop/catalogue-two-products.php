<?php
$Product_Code='';

if (isset($_GET['product_code']) && is_string($_GET['product_code']))
{$Product_Code = strip_tags($_GET['product_code']);}

if (strlen($Product_Code)==0){
$PRODUCT_NAME='Product code not identified';
}
else {
$Catalogue_File = fopen(__FILE__, 'rb');
fseek($Catalogue_File, __COMPILER_HALT_OFFSET__);
$Catalogue_Key = "\nelse if(\$Product_Code === '" . str_replace(array('\\', "'"), array('\\\\', "\\'"), $Product_Code) . "'){\n";
$Catalogue_Text = '';
$Catalogue_At = false;
while ($Catalogue_At === false && !feof($Catalogue_File)) {
$Catalogue_Text = substr($Catalogue_Text, 1 - strlen($Catalogue_Key)) . fread($Catalogue_File, 65536);
$Catalogue_At = strpos($Catalogue_Text, $Catalogue_Key);
}
if ($Catalogue_At !== false) {
$Catalogue_Text = substr($Catalogue_Text, $Catalogue_At + strlen($Catalogue_Key));
while ((($Catalogue_Last = strpos($Catalogue_Text, "\n\$PRODUCT_CATEGORY_KEY='")) === false
 || ($Catalogue_End = strpos($Catalogue_Text, "\n}", $Catalogue_Last)) === false) && !feof($Catalogue_File)) {
$Catalogue_Text .= fread($Catalogue_File, 65536);
}
if ($Catalogue_Last !== false && $Catalogue_End !== false) {
eval(substr($Catalogue_Text, 0, $Catalogue_End));
}
}
fclose($Catalogue_File);
unset($Catalogue_File, $Catalogue_Text, $Catalogue_Key, $Catalogue_At, $Catalogue_Last, $Catalogue_End);
}
__halt_compiler();

else if($Product_Code === 'M-01'){
$PRODUCT_NAME='Mug';
$PRODUCT_DESCRIPTION=autolink('A white mug');
$PRODUCT_DESCRIPTION_SHORT=autolink('Small mug');
$PRODUCT_PRICE='9.90';
$PRODUCT_DISCOUNTED_PRICE='';
$VIDEO_STRING='';
$PRODUCT_TABLE_STRING='';
$PRODUCT_PHOTO_COUNT=0;
$PRODUCT_CATEGORY_KEY='0';
}

else if($Product_Code === 'TT-02'){
$PRODUCT_NAME='Tea &lt;b&gt;towel&lt;/b&gt;';
$PRODUCT_DESCRIPTION=autolink('Line one<br>Line two');
$PRODUCT_DESCRIPTION_SHORT=autolink('Soft & <striped>');
$PRODUCT_PRICE='6.50';
$PRODUCT_DISCOUNTED_PRICE='5.00';
$VIDEO_STRING='';
$PRODUCT_TABLE_STRING='';
$PRODUCT_PHOTO_COUNT=2;
$PRODUCT_CATEGORY_KEY='0';
}
?>
